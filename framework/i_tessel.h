#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ts_image.h"

namespace Tessel {

// The sound keys and tracks are only named here: a file that plays a sound reads the catalogue
// itself, and a change to the catalogue recompiles only those.
class TsSound;
enum class TsSoundTrack : std::uint8_t;

class IGraphics {
  public:
    virtual ~IGraphics() = default;
    virtual void ClearScreen() = 0;
};

class IGraphicsEx : public IGraphics {
  public:
    virtual void ChangeCanvasSize(int width, int height) = 0;
    virtual void DrawImage(TsImage image, float x, float y, float degree) = 0;
};

class ISound {
  public:
    virtual ~ISound() = default;
    virtual void PauseSound(TsSoundTrack track) = 0;
    virtual void PlaySound(TsSound sound, TsSoundTrack track, bool loop) = 0;
    virtual void SetSoundLevel(float decibel, TsSoundTrack track) = 0;
    virtual void StopSound(TsSoundTrack track) = 0;
    virtual void UnpauseSound(TsSoundTrack track) = 0;
};

class ITime {
  public:
    virtual ~ITime() = default;
    virtual float TimeSinceStartup() const = 0;
};

class ITimeEx : public ITime {
  public:
    virtual int CurrentDay() const = 0;
    virtual int CurrentHour() const = 0;
    virtual int CurrentMinute() const = 0;
    virtual int CurrentMonth() const = 0;
    virtual int CurrentSecond() const = 0;
    virtual int CurrentYear() const = 0;
};

class IStorage {
  public:
    virtual ~IStorage() = default;
    /// Stores `value` under `key`, or deletes the key when `value` is absent.
    virtual void Save(const std::string& key, std::optional<float> value) = 0;
    /// The stored value, or false and 0 when the key is not stored.
    virtual bool TryLoad(const std::string& key, float& value) = 0;
};

class IMath {
  public:
    virtual ~IMath() = default;
    virtual int Random(int min, int max) = 0;
};

class IInputPointerEx {
  public:
    virtual ~IInputPointerEx() = default;
    virtual int GetPointerFrameCount(int i) const = 0;
    virtual float GetPointerX(int i) const = 0;
    virtual float GetPointerY(int i) const = 0;
};

/// The device around the game: its diagnostic log, its system chrome and what the game may ask of
/// it. A request is a wish: a device without the means does nothing, and nothing comes back.
class IDevice {
  public:
    virtual ~IDevice() = default;
    /// Writes one line to the platform's diagnostic log.
    virtual void Log(std::string_view message) = 0;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual void SetStatusBarVisible(bool visible) = 0;
    /// Hands `url` to the device's browser; nothing comes back, whether a browser opened or not.
    virtual void OpenURL(const std::string& url) = 0;
    /// A short vibration of `milliseconds`, where the device has one and its sound is on.
    virtual void Vibrate(int milliseconds) = 0;
    /// Offers `text` and `link` to the player's share sheet, or the clipboard where there is none.
    virtual void Share(const std::string& text, const std::string& link) = 0;
    /// The device's language by name: "Japanese", "English", or "Unknown" for any other.
    virtual std::string SystemLanguage() const = 0;
};

/// Every service the game uses, as the one interface it holds.
class ITessel : public IGraphicsEx,
                public ISound,
                public ITimeEx,
                public IStorage,
                public IMath,
                public IInputPointerEx,
                public IDevice {};

}  // namespace Tessel
