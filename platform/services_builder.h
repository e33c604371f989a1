/*
 * Collects one pointer per service and turns the finished set into a Services struct, whose
 * members are nearly all references. A reference can be neither empty nor rebound, so pointers
 * stand in while the set is incomplete. The named setters store addresses through one shared
 * helper and return the builder, so calls chain in any order and a later call for the same part
 * replaces the earlier one. Building checks the required pointers before dereferencing them. The
 * builder owns and copies no service: the objects must outlive both it and the Services made from
 * it.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/devices/absent_devices.h"
#include "platform/services.h"

namespace platform {

/// Puts the platform's services together part by named part, so that a backend or a test says
/// which object serves what, and can start from another set and change only what differs.
/// `build` refuses a set with a part missing, naming it.
class ServicesBuilder {
  public:
    // Starts with every pointer null, so build throws until all fifteen required parts have been
    // given.
    ServicesBuilder() = default;
    /// Starts from every part of `services`.
    explicit ServicesBuilder(const Services& services)
        : m_Clock(&services.clock),
          m_Log(&services.log),
          m_Preferences(&services.preferences),
          m_FrameTiming(&services.frameTiming),
          m_Display(&services.display),
          m_Device(&services.device),
          m_SystemLanguage(&services.systemLanguage),
          m_TextLabels(&services.textLabels),
          m_Audio(&services.audio),
          m_PointerInput(&services.pointerInput),
          m_KeyInput(&services.keyInput),
          m_Acceleration(&services.acceleration),
          m_Location(&services.location),
          m_Cameras(&services.cameras),
          m_WebDownloads(&services.webDownloads),
          m_Assets(services.assets) {}

    // The setters take non-const references, so a temporary does not compile and a required part,
    // once given, can be replaced but not cleared.
    ServicesBuilder& clock(Clock& part) { return set(m_Clock, part); }
    ServicesBuilder& log(Log& part) { return set(m_Log, part); }
    ServicesBuilder& preferences(Preferences& part) { return set(m_Preferences, part); }
    ServicesBuilder& frameTiming(FrameTiming& part) { return set(m_FrameTiming, part); }
    ServicesBuilder& display(Display& part) { return set(m_Display, part); }
    ServicesBuilder& device(DeviceRequests& part) { return set(m_Device, part); }
    ServicesBuilder& systemLanguage(SystemLanguage& part) { return set(m_SystemLanguage, part); }
    ServicesBuilder& textLabels(TextLabels& part) { return set(m_TextLabels, part); }
    ServicesBuilder& audio(Audio& part) { return set(m_Audio, part); }
    ServicesBuilder& pointerInput(PointerInput& part) { return set(m_PointerInput, part); }
    ServicesBuilder& keyInput(KeyInput& part) { return set(m_KeyInput, part); }
    ServicesBuilder& acceleration(AccelerationInput& part) { return set(m_Acceleration, part); }
    ServicesBuilder& location(LocationService& part) { return set(m_Location, part); }
    ServicesBuilder& cameras(CameraDevices& part) { return set(m_Cameras, part); }
    ServicesBuilder& webDownloads(WebDownloads& part) { return set(m_WebDownloads, part); }
    /// The four devices a host without sensors, cameras or downloads answers for.
    ServicesBuilder& absentDevices(AbsentDevices& devices) {
        // Overwrites whatever these four slots held. To keep one real device among the absent
        // ones, set it after this call.
        return acceleration(devices.accelerometer)
            .location(devices.location)
            .cameras(devices.cameras)
            .webDownloads(devices.webDownloads);
    }
    /// The built-in pictures; none (the default) means every picture is missing.
    ServicesBuilder& assets(Assets* part) {
        // Takes a pointer, unlike the other setters, so that null can drop the pictures taken over
        // from another set.
        m_Assets = part;
        return *this;
    }

    // Leaves the builder unchanged, so it can be called again after changing a part; parts not
    // changed are shared between the results.
    Services build() const {
        // The values are matched to the members of Services by position, so both orders must
        // change together. Braces evaluate left to right, so only the first gap is reported: with
        // log and audio both missing, the exception names log.
        Services services{need(m_Clock, "clock"),
                          need(m_Log, "log"),
                          need(m_Preferences, "preferences"),
                          need(m_FrameTiming, "frameTiming"),
                          need(m_Display, "display"),
                          need(m_Device, "device"),
                          need(m_SystemLanguage, "systemLanguage"),
                          need(m_TextLabels, "textLabels"),
                          need(m_Audio, "audio"),
                          need(m_PointerInput, "pointerInput"),
                          need(m_KeyInput, "keyInput"),
                          need(m_Acceleration, "acceleration"),
                          need(m_Location, "location"),
                          need(m_Cameras, "cameras"),
                          need(m_WebDownloads, "webDownloads")};
        // Bypasses the null check because this part is optional.
        services.assets = m_Assets;
        return services;
    }

  private:
    // The slot is a reference to the member pointer; taken by value, the assignment would be lost
    // on return.
    template <class Part>
    ServicesBuilder& set(Part*& slot, Part& part) {
        slot = &part;
        return *this;
    }
    template <class Part>
    static Part& need(Part* part, const char* name) {
        // The message starts as a std::string so that + joins text. For a missing clock it reads
        // "platform::ServicesBuilder: no clock given".
        if (!part) throw std::logic_error(std::string("platform::ServicesBuilder: no ") + name + " given");
        return *part;
    }

    // Null here means not given yet, which build rejects.
    Clock* m_Clock = nullptr;
    Log* m_Log = nullptr;
    Preferences* m_Preferences = nullptr;
    FrameTiming* m_FrameTiming = nullptr;
    Display* m_Display = nullptr;
    DeviceRequests* m_Device = nullptr;
    SystemLanguage* m_SystemLanguage = nullptr;
    TextLabels* m_TextLabels = nullptr;
    Audio* m_Audio = nullptr;
    PointerInput* m_PointerInput = nullptr;
    KeyInput* m_KeyInput = nullptr;
    AccelerationInput* m_Acceleration = nullptr;
    LocationService* m_Location = nullptr;
    CameraDevices* m_Cameras = nullptr;
    WebDownloads* m_WebDownloads = nullptr;
    // Null is a valid final value here, unlike in the slots above.
    Assets* m_Assets = nullptr;
};

}  // namespace platform
