#!/usr/bin/env bash
# Every .exe named imports only DLLs of Windows itself: the compiler's
# runtime (libstdc++, libgcc, winpthread) is linked in statically, so the
# programs run on a Windows machine without mingw-w64.
#   system_dlls_test.sh OBJDUMP EXE...
set -euo pipefail

objdump=$1
shift
status=0
for exe in "$@"; do
  while read -r dll; do
    case "${dll,,}" in
      kernel32.dll | user32.dll | gdi32.dll | opengl32.dll | glu32.dll | ole32.dll | \
        oleaut32.dll | windowscodecs.dll | shell32.dll | advapi32.dll | msvcrt.dll | \
        ucrtbase.dll | api-ms-win-*.dll | shcore.dll | winmm.dll | comctl32.dll | imm32.dll) ;;
      *)
        echo "$exe imports $dll, which Windows does not have"
        status=1
        ;;
    esac
  done < <("$objdump" -p "$exe" | awk '/DLL Name:/ { print $3 }')
done
exit $status
