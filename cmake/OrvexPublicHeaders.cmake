# The headers a user's code includes, by path in the source tree: they are
# installed, gathered into the build's include/orvex/ and documented by the
# reference. The generated OrvexVersion.h joins them. A build without the
# platform layer (ORVEX_WITH_PLATFORM off) has the readers' header only.
set(ORVEX_READER_HEADERS
  texture/PictureReaders.h
)
set(ORVEX_PUBLIC_HEADERS
  platform/Application.h
  platform/Clipboard.h
  platform/CommandLine.h
  platform/Component.h
  platform/Dialogs.h
  platform/Exception.h
  platform/Form.h
  platform/GlRequest.h
  platform/GlSurface.h
  platform/Keyboard.h
  platform/Messages.h
  platform/Monitor.h
  platform/NativeAccess.h
  platform/OpenGl.h
  platform/Screen.h
  platform/Timer.h
  orvex/GlForm.h
  orvex/Orvex.h
  texture/Teksturowanie.h
  texture/GLTexture.h
  texture/FormIcon.h
  ${ORVEX_READER_HEADERS}
)
if(NOT ORVEX_WITH_PLATFORM)
  set(ORVEX_PUBLIC_HEADERS ${ORVEX_READER_HEADERS})
endif()
