/*
 * Turns the game's sound calls into operations on one audio source per track and on a mixer.
 * Starting, pausing and stopping music moves its sound between m_PlayingId and m_PausingId, and
 * OnBeforeUpdate, run once per frame, clears the playing entry when the source has gone silent.
 * Clips are loaded on first use and cached by name until Dispose. The public calls write to the
 * journal before they check anything, so it also holds calls that had no effect.
 */
#include "framework/engine/ts_sound_engine.h"

#include <cmath>

#include "framework/ts_context.h"

namespace Tessel::Engine {
namespace {

using Op = FrameJournal::SoundCall::Op;

// A track's position here is its slot in m_Sources, which other methods index by the enum value,
// so this order must match the enum's.
constexpr TsSoundTrack k_Tracks[TsSoundEngine::k_TrackNum] = {TsSoundTrack::BGM1, TsSoundTrack::BGM2,
                                                              TsSoundTrack::BGM3, TsSoundTrack::SE};

}  // namespace

TsSoundEngine::TsSoundEngine(TsContext& context) : m_Context(context) {
    platform::Audio& audio = Audio();
    // The mixer comes first because the routing below looks up its groups and ClearSound sets its
    // volumes.
    m_Mixer = TsReferenceMixer::Load(audio, "TsAudioMixer");
    m_Sound.reserve(16);
    // Marks every slot as unfilled; the second loop adds a source only where this mark remains.
    m_Sources.fill(platform::k_NoAudioSource);

    // Sources the host already carries keep their routing; a later one of a group wins.
    for (const auto& attached : audio.attachedSources()) {
        if (attached.groupName.empty()) continue;
        for (int slot = 0; slot < k_TrackNum; ++slot) {
            if (attached.groupName == TrackName(k_Tracks[slot])) {
                SetupAudioSource(audio, attached.id);
                m_Sources[slot] = attached.id;
            }
        }
    }
    std::shared_ptr<platform::AudioMixerControl> mixer = m_Mixer->Get();
    for (int slot = 0; slot < k_TrackNum; ++slot) {
        if (m_Sources[slot] != platform::k_NoAudioSource) continue;
        const platform::AudioSourceId source = audio.addSource();
        if (source == platform::k_NoAudioSource) continue;
        SetupAudioSource(audio, source);
        audio.setOutputGroup(source,
                             mixer ? mixer->findGroup(TrackName(k_Tracks[slot])) : platform::k_NoAudioGroup);
        m_Sources[slot] = source;
    }
    // Runs last, as it needs both the sources and the mixer.
    ClearSound();
}

TsSoundEngine::~TsSoundEngine() = default;

platform::Audio& TsSoundEngine::Audio() {
    return m_Context.Platform().audio;
}

void TsSoundEngine::Record(FrameJournal::SoundCall call) {
    m_Context.Journal().sounds.push_back(call);
}

void TsSoundEngine::SetupAudioSource(platform::Audio& audio, platform::AudioSourceId source) {
    audio.resetSource(source);
}

void TsSoundEngine::SetVolume(std::string_view key, float decibel) {
    std::shared_ptr<platform::AudioMixerControl> mixer = m_Mixer ? m_Mixer->Get() : nullptr;
    if (mixer) mixer->setFloat(key, decibel);
}

void TsSoundEngine::ClearSound() {
    platform::Audio& audio = Audio();
    for (int track = 0; track < k_TrackBgmNum; ++track) {
        m_PlayingId[track] = TsSound::Null;
        m_PausingId[track] = TsSound::Null;
        if (audio.isPlaying(m_Sources[track])) audio.stop(m_Sources[track]);
    }
    // Master has a volume but no source of its own, so it appears here and not in k_Tracks.
    for (TsSoundTrack track : {TsSoundTrack::BGM1, TsSoundTrack::BGM2, TsSoundTrack::BGM3, TsSoundTrack::SE,
                               TsSoundTrack::Master}) {
        SetVolume(TsSoundTrackExtensions::GetVolumeKey(track), 0.0f);
    }
}

bool TsSoundEngine::TryGetAuidoClip(TsSound sound, std::shared_ptr<const platform::AudioClip>& clip) {
    clip = nullptr;
    if (sound == TsSound::Null || sound == TsSound::External) return false;
    const std::string name(sound.Path());
    auto it = m_Sound.find(name);
    // A failed load is cached as a null entry, so a missing name is not looked up again on each
    // call.
    if (it == m_Sound.end()) it = m_Sound.emplace(name, TsReferenceSound::Load(Audio(), name)).first;
    if (!it->second) return false;
    clip = it->second->Get();
    return clip != nullptr;
}

void TsSoundEngine::PlaySound(TsSound sound, TsSoundTrack track, bool loop) {
    Record({Op::Play, sound, track, loop, 0.0f});
    platform::Audio& audio = Audio();
    std::shared_ptr<const platform::AudioClip> clip;
    if (IsMusic(track)) {
        const int t = static_cast<int>(track);
        // Asking for the sound that is already playing lets it run on without a restart, and its
        // loop setting stays as it was.
        if (m_PlayingId[t] == sound) return;
        const platform::AudioSourceId source = m_Sources[t];
        if (m_PausingId[t] == sound) {
            audio.setLoop(source, loop);
            // UnpauseSound makes its own journal entry, so resuming this way records a Play and
            // then an Unpause.
            UnpauseSound(track);
            return;
        }
        // The clip is fetched before anything is stopped, so a sound that cannot be loaded leaves
        // the current music and both ids untouched.
        if (!TryGetAuidoClip(sound, clip)) return;
        if (audio.isPlaying(source)) audio.stop(source);
        m_PlayingId[t] = sound;
        m_PausingId[t] = TsSound::Null;
        audio.setLoop(source, loop);
        audio.setClip(source, clip);
        audio.play(source);
    } else if (track == TsSoundTrack::SE) {
        // Effects set no playing id, so the same one can be fired again while it still sounds;
        // loop is ignored here.
        if (TryGetAuidoClip(sound, clip)) audio.playOneShot(m_Sources[static_cast<int>(track)], clip);
    }
}

void TsSoundEngine::StopSound(TsSoundTrack track) {
    Record({Op::Stop, TsSound::Null, track, false, 0.0f});
    if (!IsMusic(track)) return;
    const int t = static_cast<int>(track);
    m_PlayingId[t] = TsSound::Null;
    // Stopping forgets a paused sound too, so a later UnpauseSound finds nothing to resume.
    m_PausingId[t] = TsSound::Null;
    if (Audio().isPlaying(m_Sources[t])) Audio().stop(m_Sources[t]);
}

void TsSoundEngine::PauseSound(TsSoundTrack track) {
    Record({Op::Pause, TsSound::Null, track, false, 0.0f});
    if (!IsMusic(track)) return;
    const int t = static_cast<int>(track);
    // Only a playing track pauses, so a second pause cannot lose the paused sound.
    if (!Audio().isPlaying(m_Sources[t])) return;
    // The id must leave m_PlayingId, because OnBeforeUpdate takes a silent source with a playing
    // id for a sound that has ended.
    m_PausingId[t] = m_PlayingId[t];
    m_PlayingId[t] = TsSound::Null;
    Audio().pause(m_Sources[t]);
}

void TsSoundEngine::UnpauseSound(TsSoundTrack track) {
    Record({Op::Unpause, TsSound::Null, track, false, 0.0f});
    if (!IsMusic(track)) return;
    const int t = static_cast<int>(track);
    // Without this check, unpausing a track that is playing would overwrite its playing id with
    // Null.
    if (m_PausingId[t] == TsSound::Null) return;
    m_PlayingId[t] = m_PausingId[t];
    m_PausingId[t] = TsSound::Null;
    Audio().unpause(m_Sources[t]);
}

void TsSoundEngine::SetSoundLevel(float decibel, TsSoundTrack track) {
    Record({Op::Level, TsSound::Null, track, false, decibel});
    const std::string_view key = TsSoundTrackExtensions::GetVolumeKey(track);
    // NaN has to be caught here: fmax returns its other argument for a NaN, so the level would
    // turn into -96 dB.
    if (key.empty() || std::isnan(decibel)) return;
    // A level of 30 becomes 20 and one of -120 becomes -96, though the journal keeps the number as
    // asked.
    SetVolume(key, std::fmin(std::fmax(decibel, k_MinDecibel), k_MaxDecibel));
}

void TsSoundEngine::OnBeforeUpdate(const TsTimeStamp&) {
    platform::Audio& audio = Audio();
    for (int track = 0; track < k_TrackBgmNum; ++track) {
        // A sound without looping has ended; the same key may now start it again.
        if (!(m_PlayingId[track] == TsSound::Null) && !audio.isPlaying(m_Sources[track])) {
            m_PlayingId[track] = TsSound::Null;
        }
    }
}

void TsSoundEngine::Dispose() {
    for (auto& entry : m_Sound) {
        // Names that failed to load have null entries.
        if (entry.second) entry.second->Unload();
    }
    m_Sound.clear();
    if (m_Mixer) m_Mixer->Unload();
}

}  // namespace Tessel::Engine
