; The Windows installer: per user, no administrator rights. Installs into
; the user's local programs folder, adds a Start-menu shortcut and an
; "Apps & features" entry below HKCU, and (a choice, on by default) the
; right-click verbs, through the program's own manager tool. The uninstaller
; removes the verbs, its files and its entries.
;
;   makensis -DVERSION=1.0.0 -DSTAGE=<folder with the program> -DFILES=<list> -DOUTFILE=<setup.exe> installer.nsi
; STAGE is what `cmake --install build/windows` laid out; FILES an include
; listing its files and folders (scripts/package-windows writes both).

Unicode true
; A 64-bit installer for a 64-bit program: it writes the 64-bit registry
; view and runs where no 32-bit layer is installed (Wine without wine32).
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define APP "OmbrelKastavel"
!define PUBLISHER "OmbrelKastavel developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${APP} setup"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ICON "${STAGE}\icon_extractor.ico"
!define MUI_UNICON "${STAGE}\icon_extractor.ico"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include /CHARSET=UTF8 "installer_languages.nsh"

Section "${APP}" SectionProgram
    SectionIn RO
    SetShellVarContext current
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${APP}.exe" "" "$INSTDIR\${APP}.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${APP}.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(VERBS_SECTION)" SectionVerbs
    ; The program's own tool writes them, as the main window's switch does.
    nsExec::Exec '"$INSTDIR\${APP}-context-menu.exe" --install'
    Pop $0
SectionEnd

Section "-Verbs left out"
    ; Upgrading with the choice turned off takes earlier verbs away.
    ${IfNot} ${SectionIsSelected} ${SectionVerbs}
        nsExec::Exec '"$INSTDIR\${APP}-context-menu.exe" --uninstall'
        Pop $0
    ${EndIf}
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    nsExec::Exec '"$INSTDIR\${APP}-context-menu.exe" --uninstall'
    Pop $0
    Delete "$SMPROGRAMS\${APP}.lnk"
    ; Only what the installer put there: the folder may hold the user's files.
    !include "${FILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
