# The platform code every backend builds, the browser's included: what does not touch the file
# system, SDL or the system's libraries.
set(platewise_platform_shared_sources
    ${PROJECT_SOURCE_DIR}/platform/audio/audio_mixer.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/clip_library.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/limiter.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/mixed_audio.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/wav_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/pictures/atlas_manifest.cpp
    ${PROJECT_SOURCE_DIR}/platform/time/display_frame_pacer.cpp
    ${PROJECT_SOURCE_DIR}/platform/time/headless_clock.cpp
    ${PROJECT_SOURCE_DIR}/platform/input/latched_key_input.cpp
    ${PROJECT_SOURCE_DIR}/platform/advertising/null_advertising.cpp
    ${PROJECT_SOURCE_DIR}/platform/pictures/page_residency.cpp
    ${PROJECT_SOURCE_DIR}/platform/pictures/render_batches.cpp
    ${PROJECT_SOURCE_DIR}/platform/input/replay_pointer_input.cpp
    ${PROJECT_SOURCE_DIR}/platform/labels/scene_text_labels.cpp
    ${PROJECT_SOURCE_DIR}/platform/strings/shown_text.cpp
    ${PROJECT_SOURCE_DIR}/platform/store/store_text.cpp
    ${PROJECT_SOURCE_DIR}/platform/log/stream_log.cpp
    ${PROJECT_SOURCE_DIR}/platform/time/system_clock.cpp
    ${PROJECT_SOURCE_DIR}/platform/time/time_stamp.cpp
    ${PROJECT_SOURCE_DIR}/platform/strings/utf8_decode.cpp
)
