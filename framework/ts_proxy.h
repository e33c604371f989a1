#pragma once

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "framework/i_tessel.h"
#include "framework/i_text_slots.h"
#include "framework/ts_context.h"
#include "framework/ts_scene.h"

namespace Tessel {

/// The one object the game talks to: implements every service interface by forwarding to the
/// engine that serves it, and keeps the bookkeeping of the current scene.
class TsProxy final : public ITessel, public ITextSlots {
  public:
    TsProxy(BehaviourBase& host, platform::Services& services);
    ~TsProxy() override;

    TsContext& Context() { return *m_Context; }

    // ITimeEx: the calendar fields of the frame's timestamp, fixed for the whole frame.
    int CurrentYear() const override;
    int CurrentMonth() const override;
    int CurrentDay() const override;
    int CurrentHour() const override;
    int CurrentMinute() const override;
    int CurrentSecond() const override;
    float TimeSinceStartup() const override;
    double TargetFrameInterval() const;
    bool VSyncEnabled() const;

    // IGraphicsEx
    void ChangeCanvasSize(int width, int height) override;
    void ClearScreen() override;
    void DrawImage(TsImage image, float x, float y, float degree) override;

    // IInputPointerEx
    int GetPointerFrameCount(int i) const override;
    float GetPointerX(int i) const override;
    float GetPointerY(int i) const override;

    // ISound
    void PlaySound(TsSound sound, TsSoundTrack track, bool loop) override;
    void StopSound(TsSoundTrack track) override;
    void PauseSound(TsSoundTrack track) override;
    void UnpauseSound(TsSoundTrack track) override;
    void SetSoundLevel(float decibel, TsSoundTrack track) override;

    // IStorage
    void Save(const std::string& key, std::optional<float> value) override;
    bool TryLoad(const std::string& key, float& value) override;

    // IMath
    int Random(int min, int max) override;

    // IDevice
    void Log(std::string_view message) override;
    void SetFullScreen(bool fullScreen) override;
    void SetStatusBarVisible(bool visible) override;
    void OpenURL(const std::string& url) override;
    void Vibrate(int milliseconds) override;
    void Share(const std::string& text, const std::string& link) override;
    std::string SystemLanguage() const override;

    void RemoveActorAll();

    // ITextSlots: the scene's text slots.
    platform::TextLabel* FindTextLabel(const std::string& path) override;
    void NoteTextDrawn(int slot, const std::string& text, float x, float y, int size,
                       const platform::TextColor& color) override;

    // Frame operations, run by the frame loop in the order it gives.
    void EnableStep();
    void OnBeforeUpdate(const TsTimeStamp& now);
    void UpdateCurrentScene();
    void DrawCurrentScene();
    void OnAterDraw();
    void DisableStep();

    /// Asks for `scene` to become current at the next pending entry, entered with `state`.
    void RequestSceneEnter(TsScene* scene, std::any state);
    void RequestSceneLeave() { m_SceneLeaveFlag = true; }
    TsScene* CurrentScene() const { return m_CurrentScene; }
    /// A scene that goes away is neither current nor next any more.
    void ForgetScene(const TsScene* scene);

  private:
    platform::CalendarFields Calendar() const;

    std::unique_ptr<TsContext> m_Context;
    std::unordered_map<std::type_index, TsScene*> m_SceneDict;
    TsScene* m_CurrentScene = nullptr;
    TsScene* m_NextScene = nullptr;
    std::any m_NextSceneState;
    bool m_SceneEnterFlag = false;
    bool m_SceneLeaveFlag = false;
};

}  // namespace Tessel
