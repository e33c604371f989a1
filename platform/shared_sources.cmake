# The platform code every backend builds, the browser's included: what does not touch the file
# system, SDL or the system's libraries.
set(platewise_platform_shared_sources
    ${PROJECT_SOURCE_DIR}/platform/audio/audio_mixer.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/clip_library.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/limiter.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/mixed_audio.cpp
    ${PROJECT_SOURCE_DIR}/platform/audio/wav_file.cpp
    ${PROJECT_SOURCE_DIR}/platform/atlas_manifest.cpp
    ${PROJECT_SOURCE_DIR}/platform/display_frame_pacer.cpp
    ${PROJECT_SOURCE_DIR}/platform/latched_key_input.cpp
    ${PROJECT_SOURCE_DIR}/platform/null_advertising.cpp
    ${PROJECT_SOURCE_DIR}/platform/page_residency.cpp
    ${PROJECT_SOURCE_DIR}/platform/render_batches.cpp
    ${PROJECT_SOURCE_DIR}/platform/scene_text_labels.cpp
    ${PROJECT_SOURCE_DIR}/platform/shown_text.cpp
    ${PROJECT_SOURCE_DIR}/platform/store_text.cpp
    ${PROJECT_SOURCE_DIR}/platform/stream_log.cpp
    ${PROJECT_SOURCE_DIR}/platform/system_clock.cpp
    ${PROJECT_SOURCE_DIR}/platform/time_stamp.cpp
    ${PROJECT_SOURCE_DIR}/platform/utf8_decode.cpp
)
