; SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
; SPDX-License-Identifier: GPL-3.0-or-later

; The Windows installer of Zorvik: Turkish, per machine under Program Files,
; a Start-menu entry, and an uninstaller registered under Programs and
; Features. Installed over an older version, it first runs that version's
; uninstaller. Built by dist/windows/installer.cmake, which hands in:
;   VERSION_FILE  an .nsh with ZORVIK_NAME, ZORVIK_VERSION, ZORVIK_PUBLISHER
;                 and ZORVIK_MENU_NAME, read from the version record and the
;                 desktop entry
;   SIZE_FILE     an .nsh with ZORVIK_SIZE_KB, the size of what is installed
;   FILES_FILE    an .nsh with the macros ZORVIK_INSTALL_FILES and
;                 ZORVIK_REMOVE_FILES, which install and remove the files of
;                 the stage one by one
;   STAGE         the folder with zorvik.exe, the user's guide and the licences
;   ICON          the program icon
;   OUT_FILE      where the installer goes

Unicode true
; A 64-bit installer for a 64-bit program: it writes the 64-bit registry
; view and Program Files as they are, and Wine runs it without 32-bit
; support.
Target amd64-unicode
!include /CHARSET=UTF8 "${VERSION_FILE}"
!include "${SIZE_FILE}"
!include /CHARSET=UTF8 "${FILES_FILE}"
!include "MUI2.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${ZORVIK_NAME}"

Name "${ZORVIK_NAME}"
OutFile "${OUT_FILE}"
InstallDir "$PROGRAMFILES64\${ZORVIK_NAME}"
; Over an older version, where that one is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
SetCompressor /SOLID lzma
; No file times in the installer, so that the same source makes the same
; installer: an installed file has the time it was installed.
SetDateSave off
BrandingText "${ZORVIK_NAME} ${ZORVIK_VERSION}"

VIProductVersion "${ZORVIK_VERSION}"
VIAddVersionKey /LANG=1055 "ProductName" "${ZORVIK_NAME}"
VIAddVersionKey /LANG=1055 "CompanyName" "${ZORVIK_PUBLISHER}"
VIAddVersionKey /LANG=1055 "FileDescription" "${ZORVIK_NAME} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${ZORVIK_VERSION}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${ZORVIK_VERSION}"
VIAddVersionKey /LANG=1055 "LegalCopyright" ""

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; No box on the last page that starts the program: the installer runs with
; the administrator's rights, and so would whatever it starts. The program
; is started from the Start menu, as the user.

; NSIS's Turkish texts for these pages have slips ("şeçiniz", "Litfen",
; "Tamamlandır", a double space and "bilgisayariniza" without its "ı"): the
; pages say their own, written out here.

; The licence comes first. Its page in NSIS speaks of an agreement to be
; accepted, which the GPL is not: nobody has to accept it to install and
; run the program, it is what allows copying, sharing and changing it. So
; the page says that, and goes on with "İleri" rather than "Katılıyorum".
!define MUI_PAGE_HEADER_TEXT "Lisans"
!define MUI_PAGE_HEADER_SUBTEXT "${ZORVIK_NAME} özgür yazılımdır: GNU Genel Kamu Lisansı, sürüm 3 ya da sonrası."
!define MUI_LICENSEPAGE_TEXT_TOP "Metnin devamı için Page Down tuşuna basabilirsiniz."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Programı kurup kullanmak için bu lisansı kabul etmeniz gerekmez. Lisans, programı kopyalamanıza, paylaşmanıza ve değiştirmenize izin verir. Devam etmek için İleri'ye basın."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/lisanslar/GPL-3.0-or-later.txt"
!define MUI_PAGE_HEADER_TEXT "Hedef Dizin Seçimi"
!define MUI_PAGE_HEADER_SUBTEXT "${ZORVIK_NAME} programını kurmak istediğiniz dizini seçin."
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${ZORVIK_NAME} Kurulum Sihirbazı Tamamlanıyor"
!define MUI_FINISHPAGE_TEXT "${ZORVIK_NAME} bilgisayarınıza yüklendi.$\r$\n$\r$\nLütfen 'Bitir'e basarak kurulumu sonlandırın."
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_SUBTEXT "${ZORVIK_NAME} programını bilgisayarınızdan kaldırın."
!insertmacro MUI_UNPAGE_CONFIRM
!define MUI_PAGE_HEADER_SUBTEXT "Lütfen ${ZORVIK_NAME} programı bilgisayarınızdan kaldırılırken bekleyin."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Kaldırma İşlemi Tamamlandı"
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

Function .onInit
    SetShellVarContext all
FunctionEnd

; An installed version (older, or this one again) is removed first by its
; own uninstaller, which knows what it put there, files this version no
; longer ships among them, and leaves what the user added. _?= runs it in
; place and waits for it, where it would otherwise start a copy of itself
; and return at once; in place it cannot delete itself, so that is left
; here. Its entry and Start-menu folder go with it: one of each is written
; again below, wherever the user now installs.
Function RemovePrevious
    ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" done
    IfFileExists "$0\kaldir.exe" 0 done
    DetailPrint "Önceki sürüm kaldırılıyor: $0"
    ExecWait '"$0\kaldir.exe" /S _?=$0' $1
    StrCmp $1 0 +2
        DetailPrint "Önceki sürümün kaldırıcısı başarısız oldu ($1)."
    Delete "$0\kaldir.exe"
    RMDir "$0"
  done:
FunctionEnd

Section
    Call RemovePrevious
    !insertmacro ZORVIK_INSTALL_FILES
    ; The links' working folder.
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\kaldir.exe"

    ; A folder of its own, so that the guide stands beside the program.
    CreateDirectory "$SMPROGRAMS\${ZORVIK_MENU_NAME}"
    CreateShortcut "$SMPROGRAMS\${ZORVIK_MENU_NAME}\${ZORVIK_MENU_NAME}.lnk" "$INSTDIR\zorvik.exe"
    CreateShortcut "$SMPROGRAMS\${ZORVIK_MENU_NAME}\Kullanım Kılavuzu.lnk" "$INSTDIR\kullanim.html"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${ZORVIK_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${ZORVIK_VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${ZORVIK_PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zorvik.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\kaldir.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\kaldir.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${ZORVIK_SIZE_KB}
SectionEnd

Function un.onInit
    SetShellVarContext all
FunctionEnd

; The program stores nothing of its own: what the installer wrote is all
; there is to remove.
Section "Uninstall"
    Delete "$SMPROGRAMS\${ZORVIK_MENU_NAME}\${ZORVIK_MENU_NAME}.lnk"
    Delete "$SMPROGRAMS\${ZORVIK_MENU_NAME}\Kullanım Kılavuzu.lnk"
    RMDir "$SMPROGRAMS\${ZORVIK_MENU_NAME}"
    ; File by file, and folders only once empty: a file the user put here
    ; stays, and so does its folder.
    !insertmacro ZORVIK_REMOVE_FILES
    Delete "$INSTDIR\kaldir.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
