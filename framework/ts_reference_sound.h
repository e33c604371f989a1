#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/ts_reference.h"
#include "platform/audio/audio.h"

namespace Tessel {

/// The reference to one sound clip, named like its `TsSound` key; the clip loads on first use.
class TsReferenceSound final : public TsReference<const platform::AudioClip, TsReferenceSound> {
  public:
    using TsReference::TsReference;

    /// The reference stored under `path`, or nothing when the platform has no clip of that name.
    static std::unique_ptr<TsReferenceSound> Load(platform::Audio& audio, std::string_view path) {
        if (!audio.hasClip(path)) return nullptr;
        return std::make_unique<TsReferenceSound>(
            [&audio, name = std::string(path)] { return audio.loadClip(name); });
    }
};

/// The reference to the audio mixer asset, whose exposed parameters set the tracks' volumes.
class TsReferenceMixer final : public TsReference<platform::AudioMixerControl, TsReferenceMixer> {
  public:
    using TsReference::TsReference;

    static std::unique_ptr<TsReferenceMixer> Load(platform::Audio& audio, std::string_view path) {
        return std::make_unique<TsReferenceMixer>(
            [&audio, name = std::string(path)] { return audio.loadMixer(name); });
    }
};

}  // namespace Tessel
