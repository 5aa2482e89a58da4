; The Windows installer of Orvex's demo and viewers, made by
; tools/package-windows.sh with makensis:
;   VERSION    the release, such as 1.3.0
;   PROGRAMS   the folder of the programs and the demo's textures
;   FILES      an include that lists PROGRAMS' files, one FILE line each
;   LICENSE_FILE, OUTFILE
; It installs them into one folder, the textures beside the demo (which
; reads them from its working folder), makes a Start-menu folder whose
; shortcuts start each program there, and registers an uninstaller that
; removes exactly what was installed. /S installs or uninstalls silently;
; /D=FOLDER chooses the folder.
; A 64-bit installer for 64-bit programs: it runs where they run, and
; writes the 64-bit registry and Program Files without redirection.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvex"

Name "Orvex ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Orvex"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"

!insertmacro MUI_PAGE_LICENSE "${LICENSE_FILE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

; Every file of PROGRAMS, as a macro that FILE expands per file.
!macro InstallFile NAME
  File "${PROGRAMS}\${NAME}"
!macroend
!macro UninstallFile NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Section "Orvex"
  SetOutPath "$INSTDIR"
  !define FILE "!insertmacro InstallFile"
  !include "${FILES}"
  !undef FILE
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcuts start in the install folder, where the textures are.
  SetShellVarContext all
  CreateDirectory "$SMPROGRAMS\Orvex"
  CreateShortcut "$SMPROGRAMS\Orvex\Orvex demo.lnk" "$INSTDIR\orvex-demo.exe"
  CreateShortcut "$SMPROGRAMS\Orvex\Orvex quadric viewer.lnk" "$INSTDIR\orvex-quadric.exe"
  CreateShortcut "$SMPROGRAMS\Orvex\Orvex texture viewer.lnk" "$INSTDIR\orvex-texture.exe"
  CreateShortcut "$SMPROGRAMS\Orvex\Uninstall Orvex.lnk" "$INSTDIR\uninstall.exe"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "Orvex ${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "Orvex"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\orvex-demo.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes the files it installed, one by one, and then the folders only if
; they are empty: a folder the user chose keeps whatever else it holds.
Section "Uninstall"
  !define FILE "!insertmacro UninstallFile"
  !include "${FILES}"
  !undef FILE
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  SetShellVarContext all
  Delete "$SMPROGRAMS\Orvex\Orvex demo.lnk"
  Delete "$SMPROGRAMS\Orvex\Orvex quadric viewer.lnk"
  Delete "$SMPROGRAMS\Orvex\Orvex texture viewer.lnk"
  Delete "$SMPROGRAMS\Orvex\Uninstall Orvex.lnk"
  RMDir "$SMPROGRAMS\Orvex"

  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
