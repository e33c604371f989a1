/*
 * Lets the game thread control a mixer that runs on the rendering side. A game call updates what
 * the game itself may ask about, where that changes, and queues a command. Before each block the
 * rendering side takes the whole queue and applies it in order, then mixes or skips the frames,
 * and publishes for each source the start that last ran out. `isPlaying` compares that number with
 * the latest start, so the game gets its answer without waiting for the mixer.
 */
#include "platform/audio/mixed_audio.h"

namespace platform {

// The volume control handed to the game. It keeps no state of its own: values live in
// `m_Parameters`, so `getFloat` returns a new volume at once, before the mixer has taken the
// command.
class MixedAudio::Control final : public AudioMixerControl {
  public:
    explicit Control(MixedAudio& audio) : m_Audio(audio) {}

    AudioGroupId findGroup(std::string_view name) const override { return AudioMixer::groupIndex(name); }

    bool setFloat(std::string_view parameter, float decibel) override {
        const int group = AudioMixer::parameterGroup(parameter);
        if (group < 0) return false;
        m_Audio.m_Parameters[group] = decibel;
        Command c;
        c.kind = Command::Kind::Volume;
        c.index = group;
        c.decibel = decibel;
        m_Audio.push(std::move(c));
        return true;
    }

    bool getFloat(std::string_view parameter, float& decibel) const override {
        const int group = AudioMixer::parameterGroup(parameter);
        // An unknown parameter yields 0 dB along with the false result, so the output is set
        // either way.
        decibel = group < 0 ? 0.0f : m_Audio.m_Parameters[group];
        return group >= 0;
    }

  private:
    // Not owned: a control still held by a caller must not be used once the MixedAudio is gone.
    MixedAudio& m_Audio;
};

MixedAudio::MixedAudio(ClipLibrary& clips) : m_Clips(clips), m_Control(std::make_shared<Control>(*this)) {
    // Enough room that neither side allocates while a frame's commands change hands.
    m_Pending.reserve(256);
    m_Taken.reserve(256);
}

MixedAudio::~MixedAudio() = default;

std::shared_ptr<AudioMixerControl> MixedAudio::loadMixer(std::string_view name) {
    return name == k_MixerName ? m_Control : nullptr;
}

std::vector<Audio::AttachedSource> MixedAudio::attachedSources() const {
    std::vector<AttachedSource> result;
    for (int s = 0; s < m_SourceCount; ++s) {
        const int group = m_Views[s].group;
        result.push_back({s, group >= 0 ? std::string(AudioMixer::k_GroupNames[group]) : std::string()});
    }
    return result;
}

// Ids are handed out in order from 0 and are not given back. The mixer holds all its sources from
// the start, so no command is needed.
AudioSourceId MixedAudio::addSource() {
    if (m_SourceCount >= static_cast<int>(AudioMixer::k_MaxSources)) return k_NoAudioSource;
    return m_SourceCount++;
}

void MixedAudio::push(Command command) {
    std::lock_guard<std::mutex> lock(m_QueueMutex);
    m_Pending.push_back(std::move(command));
}

void MixedAudio::setOutputGroup(AudioSourceId source, AudioGroupId group) {
    if (!valid(source)) return;
    // A group out of range becomes "no group" here, so the view and the mixer get the same value
    // and `attachedSources` can index the group names with it.
    m_Views[source].group = group >= 0 && group < AudioMixer::k_GroupCount ? group : k_NoAudioGroup;
    push({Command::Kind::Group, source, m_Views[source].group, 0.0f, 0, nullptr});
}

void MixedAudio::resetSource(AudioSourceId source) {
    if (!valid(source)) return;
    m_Views[source].hasClip = false;
    m_Views[source].state = State::Stopped;
    push({Command::Kind::Reset, source, 0, 0.0f, 0, nullptr});
}

void MixedAudio::setClip(AudioSourceId source, std::shared_ptr<const AudioClip> clip) {
    if (!valid(source)) return;
    // A null or empty clip counts as none, so a later `play` leaves the view stopped. This must be
    // read before the clip is moved into the command.
    m_Views[source].hasClip = clip && clip->frameCount() > 0;
    m_Views[source].state = State::Stopped;
    push({Command::Kind::Clip, source, 0, 0.0f, 0, std::move(clip)});
}

void MixedAudio::setLoop(AudioSourceId source, bool loop) {
    if (!valid(source)) return;
    push({Command::Kind::Loop, source, loop ? 1 : 0, 0.0f, 0, nullptr});
}

void MixedAudio::play(AudioSourceId source) {
    if (!valid(source)) return;
    SourceView& view = m_Views[source];
    // Each start gets a new number, so the late news of an earlier end cannot pass for the end of
    // this one. If start 4 runs out just as the game makes start 5, `m_Finished` says 4 and the
    // source still counts as playing. The first start is 1, as 0 means that none has run out.
    view.generation += 1;
    view.state = view.hasClip ? State::Playing : State::Stopped;
    push({Command::Kind::Play, source, 0, 0.0f, view.generation, nullptr});
}

void MixedAudio::playOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip) {
    if (!valid(source) || !clip) return;
    push({Command::Kind::OneShot, source, 0, 0.0f, 0, std::move(clip)});
}

void MixedAudio::stop(AudioSourceId source) {
    if (!valid(source)) return;
    m_Views[source].state = State::Stopped;
    push({Command::Kind::Stop, source, 0, 0.0f, 0, nullptr});
}

void MixedAudio::pause(AudioSourceId source) {
    if (!valid(source)) return;
    // A stopped source stays stopped. The view is not told when a clip runs out, so a finished
    // source may go to Paused and back to Playing here; its generation still matches `m_Finished`,
    // and `isPlaying` stays false.
    if (m_Views[source].state == State::Playing) m_Views[source].state = State::Paused;
    push({Command::Kind::Pause, source, 0, 0.0f, 0, nullptr});
}

void MixedAudio::unpause(AudioSourceId source) {
    if (!valid(source)) return;
    if (m_Views[source].state == State::Paused) m_Views[source].state = State::Playing;
    push({Command::Kind::Unpause, source, 0, 0.0f, 0, nullptr});
}

bool MixedAudio::isPlaying(AudioSourceId source) const {
    if (!valid(source)) return false;
    const SourceView& view = m_Views[source];
    return view.state == State::Playing &&
           m_Finished[source].load(std::memory_order_acquire) != view.generation;
}

void MixedAudio::applyCommands() {
    {
        std::lock_guard<std::mutex> lock(m_QueueMutex);
        // `m_Taken` was cleared after the last round, so the game side gets back an empty list
        // that has kept its capacity. The commands run after the lock is released, and a `push`
        // waits for no more than the swap.
        m_Taken.swap(m_Pending);
    }
    for (Command& c : m_Taken) {
        switch (c.kind) {
            case Command::Kind::Group:
                m_Mixer.setOutputGroup(c.index, c.value);
                break;
            case Command::Kind::Reset:
                m_Mixer.resetSource(c.index);
                break;
            case Command::Kind::Clip:
                m_Mixer.setClip(c.index, std::move(c.clip));
                break;
            case Command::Kind::Loop:
                m_Mixer.setLoop(c.index, c.value != 0);
                break;
            case Command::Kind::Play:
                m_Mixer.play(c.index, c.generation);
                break;
            case Command::Kind::OneShot:
                m_Mixer.playOneShot(c.index, std::move(c.clip));
                break;
            case Command::Kind::Stop:
                m_Mixer.stop(c.index);
                break;
            case Command::Kind::Pause:
                m_Mixer.pause(c.index);
                break;
            case Command::Kind::Unpause:
                m_Mixer.unpause(c.index);
                break;
            case Command::Kind::Volume:
                m_Mixer.setGroupVolume(c.index, c.decibel);
                break;
        }
    }
    m_Taken.clear();
}

void MixedAudio::publishFinished() {
    for (std::size_t s = 0; s < AudioMixer::k_MaxSources; ++s) {
        m_Finished[s].store(m_Mixer.finishedGeneration(static_cast<int>(s)), std::memory_order_release);
    }
}

// Commands go first, so that calls queued before this block are heard in it; publishing comes
// last, so that a clip running out within the block is reported straight after it. `advance` keeps
// the same order.
void MixedAudio::render(float* interleaved, std::size_t frames) {
    applyCommands();
    m_Mixer.render(interleaved, frames);
    publishFinished();
}

void MixedAudio::advance(std::size_t frames) {
    applyCommands();
    m_Mixer.advance(frames);
    publishFinished();
}

}  // namespace platform
