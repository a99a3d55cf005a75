; The setup program for 64-bit Windows. makensis gets from the build:
;   VERSION  the program's version, as the Debian package has it (1.0.0)
;   PROGRAM  the path of biocompat.exe
;   ICON     the program's icon as an .ico file, for the setup program itself
;   OUTFILE  where to write the setup program
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel admin

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define SHORTCUT_NAME "Совместимость"
; The shortcuts' tooltip, as the Linux launcher's.
!define DESCRIPTION "Оценка совместимости двух партнеров по шести биоритмическим циклам"
!define PUBLISHER "The biocompat developers"
; Apps & features finds the program under this key; the same key on every version, so that an
; upgrade replaces the entry rather than adding one.
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\biocompat"

; In quotes, since the pages put the name where Russian would decline it.
Name "«${SHORTCUT_NAME}»"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\biocompat"
; An upgrade goes where the last installation went.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${SHORTCUT_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${SHORTCUT_NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${SHORTCUT_NAME} ${VERSION}: setup"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The desktop shortcut is the only choice; a list of one unticked box needs no description.
!define MUI_COMPONENTSPAGE_NODESC

!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one used where the system's is neither.
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "English"

LangString ProgramSection ${LANG_RUSSIAN} "Программа"
LangString ProgramSection ${LANG_ENGLISH} "The program"
LangString DesktopSection ${LANG_RUSSIAN} "Ярлык на рабочем столе"
LangString DesktopSection ${LANG_ENGLISH} "A shortcut on the desktop"
LangString NoShortcut ${LANG_RUSSIAN} "Не удалось создать ярлык:"
LangString NoShortcut ${LANG_ENGLISH} "Could not create the shortcut:"
LangString NoUninstallEntry ${LANG_RUSSIAN} "Не удалось записать сведения для удаления программы в реестр:"
LangString NoUninstallEntry ${LANG_ENGLISH} "Could not write the program's uninstall entry to the registry:"
LangString NotRemoved ${LANG_RUSSIAN} "Не удалось удалить:"
LangString NotRemoved ${LANG_ENGLISH} "Could not remove:"

; Ends the installation as failed, with a non-zero exit status also when it runs silently:
; a shortcut or an uninstall entry that is not there must not be reported as installed.
!macro FailWith MESSAGE DETAIL
  DetailPrint "${MESSAGE} ${DETAIL}"
  MessageBox MB_OK|MB_ICONSTOP "${MESSAGE}$\r$\n${DETAIL}" /SD IDOK
  SetErrorLevel 2
  Abort
!macroend

; Makes a shortcut to the program and checks that it is there.
!macro ShortcutToProgram PATH
  ClearErrors
  CreateShortcut "${PATH}" "$INSTDIR\biocompat.exe" "" "$INSTDIR\biocompat.exe" 0 SW_SHOWNORMAL "" \
                 "${DESCRIPTION}"
  ${If} ${Errors}
  ${OrIfNot} ${FileExists} "${PATH}"
    !insertmacro FailWith "$(NoShortcut)" "${PATH}"
  ${EndIf}
!macroend

Function .onInit
  ; Program Files and the Start menu of every user, as the machine-wide uninstall entry.
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section "!$(ProgramSection)"
  SectionIn RO
  SetOutPath "$INSTDIR"
  File "/oname=biocompat.exe" "${PROGRAM}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  !insertmacro ShortcutToProgram "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"

  ClearErrors
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${SHORTCUT_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\biocompat.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${If} ${Errors}
    !insertmacro FailWith "$(NoUninstallEntry)" "HKLM\${UNINSTALL_KEY}"
  ${EndIf}
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
  ; Read back what a software manager reads first.
  ClearErrors
  ReadRegStr $1 HKLM "${UNINSTALL_KEY}" "UninstallString"
  ${If} ${Errors}
  ${OrIf} $1 != '"$INSTDIR\uninstall.exe"'
    !insertmacro FailWith "$(NoUninstallEntry)" "HKLM\${UNINSTALL_KEY}"
  ${EndIf}
SectionEnd

Section /o "$(DesktopSection)"
  SetOutPath "$INSTDIR"
  !insertmacro ShortcutToProgram "$DESKTOP\${SHORTCUT_NAME}.lnk"
SectionEnd

; This uninstaller runs as a copy in the temporary folder, started by uninstall.exe, which may
; still be ending (its file in use, the folder its working directory) when the copy gets to
; them. So a removal that fails is tried again, every 0.1 s for up to 5 s; one that still fails
; is reported, and the uninstaller ends with a non-zero exit status.
!macro RemoveRetrying COMMAND PATH
  StrCpy $0 0
  ${Do}
    ClearErrors
    ${COMMAND} "${PATH}"
    ${IfNot} ${Errors}
      ${Break}
    ${EndIf}
    IntOp $0 $0 + 1
    ${If} $0 >= 50
      DetailPrint "$(NotRemoved) ${PATH}"
      SetErrorLevel 2
      ${Break}
    ${EndIf}
    Sleep 100
  ${Loop}
!macroend

Section "Uninstall"
  Delete "$SMPROGRAMS\${SHORTCUT_NAME}.lnk"
  Delete "$DESKTOP\${SHORTCUT_NAME}.lnk"
  Delete "$INSTDIR\biocompat.exe"
  !insertmacro RemoveRetrying Delete "$INSTDIR\uninstall.exe"
  ; Only an empty folder goes: the user may have chosen one that holds other things.
  ${DirState} "$INSTDIR" $1
  ${If} $1 == 0
    !insertmacro RemoveRetrying RMDir "$INSTDIR"
  ${EndIf}
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
