/*
 * Forwards the game's service calls to the engine or platform service behind them in the context,
 * and switches scenes at fixed points of the frame. Requests to enter or leave a scene only set
 * flags: an entry is carried out at the start of the scene update, a leave after drawing. The
 * scene pointers are not owned here, so a scene that goes away has to be dropped through
 * ForgetScene.
 */
#include "framework/ts_proxy.h"

#include <utility>

#include "framework/ts_math.h"

namespace Tessel {

// The context is built in the initializer list, so it already exists when scenes and actors are
// handed this proxy.
TsProxy::TsProxy(BehaviourBase& host, platform::Services& services)
    : m_Context(std::make_unique<TsContext>(host, services)) {
    TsScene::Inject(this);
    TsActor::Inject(this);
}

TsProxy::~TsProxy() {
    // The destructor body runs before the members are destroyed, so the context is still alive
    // while scenes and actors are being detached.
    TsScene::Inject(nullptr);
    TsActor::Inject(nullptr);
}

platform::CalendarFields TsProxy::Calendar() const {
    return platform::calendarOf(m_Context->Time().CurrentTime());
}

int TsProxy::CurrentYear() const {
    return Calendar().year;
}
int TsProxy::CurrentMonth() const {
    return Calendar().month;
}
int TsProxy::CurrentDay() const {
    return Calendar().day;
}
int TsProxy::CurrentHour() const {
    return Calendar().hour;
}
int TsProxy::CurrentMinute() const {
    return Calendar().minute;
}
int TsProxy::CurrentSecond() const {
    return Calendar().second;
}
float TsProxy::TimeSinceStartup() const {
    return m_Context->Time().TimeSinceStartup();
}
double TsProxy::TargetFrameInterval() const {
    return m_Context->Time().TargetFrameInterval();
}
bool TsProxy::VSyncEnabled() const {
    return m_Context->Time().VSyncEnabled();
}

void TsProxy::ChangeCanvasSize(int width, int height) {
    m_Context->Graphics().ChangeCanvasSize(width, height);
}
void TsProxy::ClearScreen() {
    m_Context->Graphics().ClearScreen();
}
void TsProxy::DrawImage(TsImage image, float x, float y, float degree) {
    m_Context->Graphics().DrawImage(image, x, y, degree);
}

int TsProxy::GetPointerFrameCount(int i) const {
    return m_Context->InputPointer().GetPointerFrameCount(i);
}
float TsProxy::GetPointerX(int i) const {
    return m_Context->InputPointer().GetPointerX(i);
}
float TsProxy::GetPointerY(int i) const {
    return m_Context->InputPointer().GetPointerY(i);
}

void TsProxy::PlaySound(TsSound sound, TsSoundTrack track, bool loop) {
    m_Context->Sound().PlaySound(sound, track, loop);
}
void TsProxy::StopSound(TsSoundTrack track) {
    m_Context->Sound().StopSound(track);
}
void TsProxy::PauseSound(TsSoundTrack track) {
    m_Context->Sound().PauseSound(track);
}
void TsProxy::UnpauseSound(TsSoundTrack track) {
    m_Context->Sound().UnpauseSound(track);
}
void TsProxy::SetSoundLevel(float decibel, TsSoundTrack track) {
    m_Context->Sound().SetSoundLevel(decibel, track);
}

void TsProxy::Save(const std::string& key, std::optional<float> value) {
    m_Context->Storage().Save(key, value);
}
bool TsProxy::TryLoad(const std::string& key, float& value) {
    return m_Context->Storage().TryLoad(key, value);
}

int TsProxy::Random(int min, int max) {
    // The generator state is static in TsMath, not part of the context, so draws made elsewhere
    // shift the sequence seen here, and a new proxy does not restart it.
    return TsMath::Random(min, max);
}

void TsProxy::Log(std::string_view message) {
    m_Context->Platform().log.info(message);
}
void TsProxy::SetFullScreen(bool fullScreen) {
    m_Context->Platform().display.setFullScreen(fullScreen);
}
void TsProxy::SetStatusBarVisible(bool visible) {
    m_Context->Platform().display.setStatusBarVisible(visible);
}
void TsProxy::OpenURL(const std::string& url) {
    m_Context->Platform().device.openAddress(url);
}
void TsProxy::Vibrate(int milliseconds) {
    m_Context->Platform().device.vibrate(milliseconds);
}
void TsProxy::Share(const std::string& text, const std::string& link) {
    m_Context->Platform().device.share(text, link);
}
std::string TsProxy::SystemLanguage() const {
    switch (m_Context->Platform().systemLanguage.language()) {
        case platform::Language::Japanese:
            return "Japanese";
        case platform::Language::English:
            return "English";
        case platform::Language::Other:
            break;
    }
    // Reached for Other and also for a value outside the listed enumerators, so the caller gets a
    // text in every case.
    return "Unknown";
}

void TsProxy::RemoveActorAll() {
    if (m_CurrentScene) m_CurrentScene->RemoveActorAll();
}

platform::TextLabel* TsProxy::FindTextLabel(const std::string& path) {
    return m_Context->Platform().textLabels.findLabel(path);
}
void TsProxy::NoteTextDrawn(int slot, const std::string& text, float x, float y, int size,
                            const platform::TextColor& color) {
    // The entry lasts until the next OnBeforeUpdate clears the journal, so a frame's texts can
    // still be read after it has been drawn.
    m_Context->Journal().texts.push_back({slot, text, x, y, size, {color.r, color.g, color.b, color.a}});
}

void TsProxy::EnableStep() {
    m_Context->Graphics().Init();
}

void TsProxy::OnBeforeUpdate(const TsTimeStamp& now) {
    m_Context->Journal().Clear();
    for (IEngine* engine : m_Context->EngineArray()) {
        if (engine) engine->OnBeforeUpdate(now);
    }
}

// If scene A requests both its own leave and the entry of B during its update, A is still drawn in
// that frame and left in OnAterDraw; the next call here enters B and updates it at once. With an
// entry request alone, B replaces A without LeaveScene being called here.
void TsProxy::UpdateCurrentScene() {
    if (m_SceneEnterFlag) {
        if (m_NextScene) {
            // Made current before EnterScene runs, so code called from there already sees the new
            // scene through CurrentScene.
            m_CurrentScene = m_NextScene;
            m_CurrentScene->EnterScene(m_NextSceneState);
            m_NextScene = nullptr;
            m_NextSceneState.reset();
        }
        // Cleared even when there is no next scene, in which case the current one stays. Since
        // this comes before Update, a request made during the update survives until the next
        // frame.
        m_SceneEnterFlag = false;
    }
    if (m_CurrentScene) m_CurrentScene->Update();
}

void TsProxy::DrawCurrentScene() {
    if (m_CurrentScene) m_CurrentScene->Draw();
}

void TsProxy::OnAterDraw() {
    if (m_SceneLeaveFlag) {
        // The scene is left before the engines' OnAfterDraw, so whatever LeaveScene asks of them
        // still comes ahead of their end-of-frame work.
        if (m_CurrentScene) m_CurrentScene->LeaveScene();
        m_CurrentScene = nullptr;
        m_SceneLeaveFlag = false;
    }
    for (IEngine* engine : m_Context->EngineArray()) {
        if (engine) engine->OnAfterDraw();
    }
}

void TsProxy::DisableStep() {
    m_Context->Dispose();
}

void TsProxy::ForgetScene(const TsScene* scene) {
    if (m_CurrentScene == scene) m_CurrentScene = nullptr;
    // The enter flag may stay set; UpdateCurrentScene then finds no next scene and just clears it.
    if (m_NextScene == scene) m_NextScene = nullptr;
}

// A later request before the next update replaces the earlier one, scene and state together.
void TsProxy::RequestSceneEnter(TsScene* scene, std::any state) {
    m_NextScene = scene;
    m_NextSceneState = std::move(state);
    m_SceneEnterFlag = true;
}

}  // namespace Tessel
