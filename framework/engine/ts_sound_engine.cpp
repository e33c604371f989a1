#include "framework/engine/ts_sound_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {

using Op = FrameJournal::SoundCall::Op;

void TsSoundEngine::Record(FrameJournal::SoundCall call) {
    m_Context.Journal().sounds.push_back(call);
}

void TsSoundEngine::PlaySound(TsSound sound, TsSoundTrack track, bool loop) {
    Record({Op::Play, sound, track, loop, 0.0f});
}

void TsSoundEngine::StopSound(TsSoundTrack track) {
    Record({Op::Stop, TsSound::Null, track, false, 0.0f});
}

void TsSoundEngine::PauseSound(TsSoundTrack track) {
    Record({Op::Pause, TsSound::Null, track, false, 0.0f});
}

void TsSoundEngine::UnpauseSound(TsSoundTrack track) {
    Record({Op::Unpause, TsSound::Null, track, false, 0.0f});
}

void TsSoundEngine::SetSoundLevel(float decibel, TsSoundTrack track) {
    Record({Op::Level, TsSound::Null, track, false, decibel});
}

}  // namespace Tessel::Engine
