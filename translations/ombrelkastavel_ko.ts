<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/console/command_line.cpp" line="+33"/>
        <source>usage: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</source>
        <extracomment>The options and their placeholders stay as they are.</extracomment>
        <translation>사용법: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the command line.</extracomment>
        <translation>%1: 오류: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The following argument was not expected: %1</source>
        <translation>예상하지 못한 인수입니다: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Extracts archives, or opens the window that does with no option.

  ARCHIVE                 open the window with this archive chosen
  --extract-here ARCHIVE  extract into the folder that holds the archive
  --extract-to ARCHIVE    extract into a sub-folder named after the archive
  --on-conflict=WHAT      with --extract-here or --extract-to, what to do with a
                          member whose place is taken: ask, replace, skip or
                          keep-both (the new one as &apos;name (2).ext&apos;); by default
                          ask in a window, or skip where no window can be shown.
                          A file that holds the member&apos;s bytes already stays.
  --test ARCHIVE...       check every member of each archive, writing nothing
  --list ARCHIVE          list the members of an archive
  --contents ARCHIVE      show what an archive holds in a window, to extract
                          some of it
  --help                  show this text
  --version               show the program&apos;s version

Exit status: 0 when everything was done; 1 when an archive named is not a file;
2 for a command line this text does not allow; 3 when an archive is damaged or
unreadable, or its extraction failed or was stopped.
</source>
        <extracomment>Keep the options as they are, and the descriptions&apos; column at 27 characters, each line within 80.</extracomment>
        <translation>압축 파일을 풉니다. 옵션이 없으면 압축 풀기 창을 엽니다.

  ARCHIVE                 이 압축 파일을 선택한 채로 창 열기
  --extract-here ARCHIVE  압축 파일이 있는 폴더에 풀기
  --extract-to ARCHIVE    압축 파일 이름의 하위 폴더에 풀기
  --on-conflict=WHAT      --extract-here 또는 --extract-to와 함께: 자리가
                          이미 차 있는 항목의 처리: ask, replace, skip,
                          keep-both(새 항목을 &apos;이름 (2).ext&apos;로). 기본값은
                          창에서 묻기, 창을 표시할 수 없으면 건너뛰기. 항목과
                          같은 바이트를 가진 파일은 그대로 둡니다.
  --test ARCHIVE...       각 압축 파일의 모든 항목을 아무것도 쓰지 않고 검사
  --list ARCHIVE          압축 파일의 항목 나열
  --contents ARCHIVE      압축 파일의 내용을 창에 표시하여 일부만 풀기
  --help                  이 설명 표시
  --version               프로그램 버전 표시

종료 상태: 모두 완료되면 0, 지정한 압축 파일이 파일이 아니면 1, 이 설명이
허용하지 않는 명령줄이면 2, 압축 파일이 손상되었거나 읽을 수 없거나 압축
풀기가 실패하거나 중지되면 3.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(UnRAR-license.txt, beside the program).
</source>
        <translation>RAR 압축 파일은 RARLAB의 UnRAR 라이브러리로 그 자체 라이선스에 따라 읽습니다
(프로그램 옆의 UnRAR-license.txt).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).
</source>
        <translation>RAR 압축 파일은 RARLAB의 UnRAR 라이브러리로 그 자체 라이선스에 따라 읽습니다
(패키지의 /usr/share/doc/ombrelkastavel/UnRAR-license.txt).
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>--on-conflict takes ask, replace, skip or keep-both</source>
        <translation>--on-conflict에는 ask, replace, skip, keep-both 중 하나를 씁니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--on-conflict goes with --extract-here or --extract-to</source>
        <translation>--on-conflict는 --extract-here 또는 --extract-to와 함께 씁니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--help and --version go alone</source>
        <translation>--help와 --version은 단독으로 씁니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--test, --list, --contents and the extraction options exclude each other</source>
        <translation>--test, --list, --contents와 압축 풀기 옵션은 함께 쓸 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <location filename="../app/console/common_words.h" line="+11"/>
        <source>Archive file not found.</source>
        <translation>압축 파일을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No archive was named: give the archive to extract after the option.</source>
        <translation>압축 파일을 지정하지 않았습니다: 옵션 뒤에 풀 압축 파일을 지정하십시오.</translation>
    </message>
    <message>
        <location filename="../app/console/console_password.cpp" line="+66"/>
        <source>The password is wrong, or %1 is damaged.</source>
        <extracomment>%1 is the archive&apos;s name in quotes.</extracomment>
        <translation>암호가 틀렸거나 %1이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is wrong.</source>
        <translation>암호가 틀렸습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password for %1: </source>
        <translation>%1의 암호: </translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/write_desktop_entry.cpp" line="+19"/>
        <source>Archive Extractor</source>
        <translation>압축 풀기 도구</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract ZIP, 7z, RAR, tar and other archives</source>
        <translation>ZIP, 7z, RAR, tar 등의 압축 파일 풀기</translation>
    </message>
</context>
<context>
    <name>Disk</name>
    <message>
        <location filename="../extract/common/system_words.cpp" line="+17"/>
        <source>the disk is full.</source>
        <translation>디스크가 가득 찼습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk space allowed to you is used up.</source>
        <translation>할당된 디스크 공간을 다 썼습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>you have no permission to write there.</source>
        <translation>그곳에 쓸 권한이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk can only be read.</source>
        <translation>디스크가 읽기 전용입니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long for this disk.</source>
        <translation>이름이 이 디스크에 비해 너무 깁니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported a fault.</source>
        <translation>디스크가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder of that name is in the way.</source>
        <translation>같은 이름의 폴더가 가로막고 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something of that name is in the way.</source>
        <translation>같은 이름의 항목이 가로막고 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file stands where a folder on its way should be.</source>
        <translation>경로상의 폴더가 있어야 할 자리에 파일이 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder on its way is missing, or the name is too long for this disk.</source>
        <translation>경로상의 폴더가 없거나 이름이 이 디스크에 비해 너무 깁니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name is not one this disk takes.</source>
        <translation>이 디스크는 그 이름을 받지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a link on its way leads round in a circle.</source>
        <translation>경로상의 링크가 순환합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk takes no more names for that file.</source>
        <translation>디스크가 그 파일에 더 이상 이름을 받지 않습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for this disk.</source>
        <translation>파일이 이 디스크에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is in use.</source>
        <translation>사용 중입니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open.</source>
        <translation>열린 파일이 너무 많습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is not enough memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be moved across disks.</source>
        <translation>디스크 간에 이동할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system refused it.</source>
        <translation>시스템이 거부했습니다.</translation>
    </message>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="+30"/>
        <location line="+212"/>
        <source>Cannot create the file %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create the folder for %1: %2</source>
        <translation>%1의 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the link %1: %2</source>
        <translation>링크 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+114"/>
        <source>Cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Cannot create the destination folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>대상 폴더 &apos;%1&apos;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+156"/>
        <source>There is not enough free space to extract %1: it needs %2, and %3 are free.</source>
        <comment>There is not enough free space to extract %1: it needs %2, and %3 is free.</comment>
        <extracomment>%1 is the member&apos;s name in quotes, %2 the size it needs, %3 the size free.</extracomment>
        <translation>
            <numerusform>%1을(를) 풀 여유 공간이 부족합니다: %2이(가) 필요한데 %3만 비어 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/writing/same_bytes_check.cpp" line="+49"/>
        <source>Cannot read the file %1 that stands in the member&apos;s place.</source>
        <translation>항목 자리에 있는 파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../extract/api/archive_handler.cpp" line="+35"/>
        <source>Unsupported archive format: &apos;%1&apos;
Supported: %2</source>
        <extracomment>%1 is the file&apos;s extension; %2 lists every extension this program reads.</extracomment>
        <translation>지원하지 않는 압축 형식: &apos;%1&apos;
지원 형식: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>This build of the program reads no %1 (its reader is missing).</source>
        <extracomment>%1 is the name of a kind of archive (&quot;7z archive&quot;).</extracomment>
        <translation>이 빌드의 프로그램은 %1을(를) 읽지 못합니다(읽기 모듈이 없음).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The archive ends early: its part %1 is missing.</source>
        <translation>압축 파일이 일찍 끝납니다: 부분 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/decoded_stream.cpp" line="+113"/>
        <source>The archive is damaged: its compressed data cannot be decoded.</source>
        <translation>압축 파일이 손상되었습니다: 압축 데이터를 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/memory_limit.cpp" line="+56"/>
        <source>The archive needs %1 of memory to be decompressed, more than the %2 this computer allows for it.</source>
        <extracomment>%1 and %2 are sizes.</extracomment>
        <translation>압축 파일을 풀려면 %1의 메모리가 필요하며, 이 컴퓨터가 허용하는 %2보다 많습니다.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/stream_decoders.cpp" line="+36"/>
        <source>The archive is damaged: %1.</source>
        <extracomment>%1 says what of the archive is damaged.</extracomment>
        <translation>압축 파일이 손상되었습니다: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>a gzip header is missing</source>
        <translation>gzip 헤더가 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip data uses an unknown method</source>
        <translation>gzip 데이터가 알 수 없는 방식을 사용합니다</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+86"/>
        <location line="+79"/>
        <location line="+82"/>
        <location line="+27"/>
        <location line="+33"/>
        <source>There is not enough memory to decompress the archive.</source>
        <translation>압축 파일을 풀 메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>its gzip data cannot be decoded</source>
        <translation>gzip 데이터를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its gzip checksum does not match</source>
        <translation>gzip 체크섬이 맞지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip size does not match</source>
        <translation>gzip 크기가 맞지 않습니다</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>its %1 data cannot be decoded (or its checksum does not match)</source>
        <extracomment>%1 names a compression (xz, LZMA).</extracomment>
        <translation>%1 데이터를 디코딩할 수 없습니다(또는 체크섬이 맞지 않습니다)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1 data cannot be decoded</source>
        <translation>%1 데이터를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <location line="+230"/>
        <location line="+19"/>
        <source>its Zstandard data cannot be decoded</source>
        <translation>Zstandard 데이터를 디코딩할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+106"/>
        <source>Refused to extract %1: %2.</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it was refused.</extracomment>
        <translation>%1 풀기를 거부했습니다: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing %1 failed: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why its test failed.</extracomment>
        <translation>%1 테스트 실패: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="+529"/>
        <source>The extraction was stopped.</source>
        <translation>압축 풀기를 중지했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot extract %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it failed.</extracomment>
        <translation>%1을(를) 풀 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is written outside the destination folder.</source>
        <translation>대상 폴더 밖에는 아무것도 쓰지 않습니다.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1: %2</source>
        <extracomment>A line of the list of members that failed: the member&apos;s name in quotes, then why.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The archive cannot be read: %1</source>
        <translation>압축 파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The archive is damaged after %1: %2</source>
        <extracomment>%1 is the last member read whole, in quotes; %2 says what is wrong.</extracomment>
        <translation>압축 파일이 %1 다음에서 손상되었습니다: %2</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+119"/>
        <source>the data is damaged (its checksum does not match).</source>
        <translation>데이터가 손상되었습니다(체크섬이 맞지 않음).</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>wrong password or damaged data.</source>
        <translation>암호가 틀렸거나 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+15"/>
        <source>the archive ends before its data does: the file is incomplete.</source>
        <translation>압축 파일이 데이터보다 먼저 끝납니다: 파일이 불완전합니다.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+6"/>
        <source>The archive ends before its data does: the file is incomplete.</source>
        <translation>압축 파일이 데이터보다 먼저 끝납니다: 파일이 불완전합니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the archive ends before its data does (its last %1 are missing).</source>
        <translation>압축 파일이 데이터보다 먼저 끝납니다(마지막 %1이(가) 없음).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive ends before its data does (%1 of its %2 are there).</source>
        <extracomment>%1 and %2 are sizes: what of the member is there, of its whole size.</extracomment>
        <translation>압축 파일이 데이터보다 먼저 끝납니다(%2 중 %1만 있음).</translation>
    </message>
    <message>
        <location filename="../extract/common/failure_words.cpp" line="+15"/>
        <source>There is not enough memory to go on.</source>
        <translation>계속할 메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files cannot be written: %1</source>
        <translation>파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Something went wrong that this program cannot tell in words.</source>
        <translation>이 프로그램이 말로 설명할 수 없는 문제가 발생했습니다.</translation>
    </message>
    <message>
        <location filename="../extract/common/passwords.cpp" line="+72"/>
        <source>The archive is password-protected, and no password was given.</source>
        <translation>압축 파일이 암호로 보호되어 있는데 암호가 입력되지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../extract/input/random_access_file.cpp" line="+80"/>
        <source>you are not allowed to read it.</source>
        <translation>읽을 권한이 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not there.</source>
        <translation>존재하지 않습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system refused to open it.</source>
        <translation>시스템이 열기를 거부했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open the archive %1: %2</source>
        <translation>압축 파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Cannot read the archive: it changed while it was read.</source>
        <translation>압축 파일을 읽을 수 없습니다: 읽는 동안 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Cannot read the archive.</source>
        <translation>압축 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot read the archive: the disk reported a fault.</source>
        <translation>압축 파일을 읽을 수 없습니다: 디스크가 오류를 보고했습니다.</translation>
    </message>
    <message>
        <location filename="../extract/input/split_sets.cpp" line="+24"/>
        <source>The archive is split into parts, and its part %1 is missing.</source>
        <translation>압축 파일이 여러 부분으로 나뉘어 있는데 부분 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/loop/extraction_loop.cpp" line="+49"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+24"/>
        <source>the archive is damaged.</source>
        <translation>압축 파일이 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+34"/>
        <location line="+1"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-14"/>
        <source>it is password-protected.</source>
        <translation>암호로 보호되어 있습니다.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Complete</source>
        <translation>완료</translation>
    </message>
    <message numerus="yes">
        <location filename="../extract/loop/member_failures.cpp" line="+37"/>
        <source>Not every member passed the test: %1 of %n members failed.</source>
        <comment>Not every member passed the test: %1 of %n member failed.</comment>
        <extracomment>%1 is how many members failed, %n how many the archive has.</extracomment>
        <translation>
            <numerusform>일부 항목이 테스트를 통과하지 못했습니다: %n개 항목 중 %1개가 실패했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Not every member could be extracted: %1 of %n members failed.</source>
        <comment>Not every member could be extracted: %1 of %n member failed.</comment>
        <translation>
            <numerusform>일부 항목을 풀지 못했습니다: %n개 항목 중 %1개가 실패했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>… and %n members besides.</source>
        <comment>… and %n member besides.</comment>
        <translation>
            <numerusform>… 그 밖에 %n개 항목.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/loop/picked_source.cpp" line="+21"/>
        <source>Nothing was extracted: no member of the archive matches what was picked.</source>
        <translation>아무것도 풀지 않았습니다: 선택한 것과 일치하는 항목이 압축 파일에 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_headers.cpp" line="+20"/>
        <source>The archive cannot be read: its headers are damaged.</source>
        <translation>압축 파일을 읽을 수 없습니다: 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_set.cpp" line="+31"/>
        <source>The archive cannot be read: the cabinets of its set do not fit together.</source>
        <translation>압축 파일을 읽을 수 없습니다: 세트의 CAB 파일들이 서로 맞지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive cannot be read: its set of cabinets is larger than this program&apos;s cabinet reader takes (4 GB, 65,535 files).</source>
        <translation>압축 파일을 읽을 수 없습니다: CAB 세트가 이 프로그램의 CAB 읽기 모듈이 받는 한도(4 GB, 65,535개 파일)보다 큽니다.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The archive is a set of cabinets, and its cabinet %1 is missing.</source>
        <translation>압축 파일이 CAB 세트인데 CAB 파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/chm/chm_source.cpp" line="+29"/>
        <source>The archive is not a compiled help file, or it is damaged.</source>
        <translation>압축 파일이 컴파일된 도움말 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>its data is damaged, or the help file ends before it does.</source>
        <translation>데이터가 손상되었거나 도움말 파일이 데이터보다 먼저 끝납니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/deb/deb_source.cpp" line="+36"/>
        <source>The archive is not a Debian package, or it is damaged.</source>
        <translation>압축 파일이 Debian 패키지가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_source.cpp" line="+38"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-2"/>
        <source>the archive is cut short or damaged.</source>
        <translation>압축 파일이 잘렸거나 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive ends early, after %1: the file is incomplete.</source>
        <translation>압축 파일이 %1 다음에서 일찍 끝납니다: 파일이 불완전합니다.</translation>
    </message>
    <message>
        <location line="+318"/>
        <source>Out of memory while opening the archive.</source>
        <translation>압축 파일을 여는 중 메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The file is not compressed in any way this program reads.</source>
        <translation>이 파일은 이 프로그램이 읽을 수 있는 방식으로 압축되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is password-protected and cannot be extracted.</source>
        <translation>압축 파일이 암호로 보호되어 있어 풀 수 없습니다.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its link target cannot be read.</source>
        <translation>링크 대상을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is damaged: a member&apos;s name cannot be read.</source>
        <translation>압축 파일이 손상되었습니다: 항목 이름을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+3"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-32"/>
        <source>there is not enough memory to read it.</source>
        <translation>읽을 메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it needs a larger dictionary than this program&apos;s RAR reader takes.</source>
        <translation>이 프로그램의 RAR 읽기 모듈이 받는 것보다 큰 사전이 필요합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+4"/>
        <source>it is stored in a way this program cannot read.</source>
        <translation>이 프로그램이 읽을 수 없는 방식으로 저장되어 있습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>이름이 말하는 종류의 압축 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the data is damaged.</source>
        <translation>데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refused to extract a member whose name holds a NUL character: the name would be cut short there, and another file than the one stored would be written.</source>
        <translation>이름에 NUL 문자가 있는 항목의 풀기를 거부했습니다: 이름이 그곳에서 잘려, 저장된 것과 다른 파일이 쓰이게 됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive lists more than 2,000,000 members, more than any real archive holds; it is not read.</source>
        <translation>압축 파일에 2,000,000개가 넘는 항목이 나열되어 있어 실제 압축 파일이 담을 수 있는 것보다 많으므로 읽지 않습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disc image lists more than 500,000 files and folders, more than can be read within its memory bound.</source>
        <translation>디스크 이미지에 500,000개가 넘는 파일과 폴더가 나열되어 있어 메모리 한도 안에서 읽을 수 있는 것보다 많습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/seven_zip_lanes.cpp" line="+81"/>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="+201"/>
        <source>The archive is cut short.</source>
        <translation>압축 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/compound_file.cpp" line="+28"/>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+30"/>
        <location filename="../extract/readers/msi/msi_tables.cpp" line="+31"/>
        <source>The archive is not a Windows Installer package, or it is damaged.</source>
        <translation>압축 파일이 Windows Installer 패키지가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+127"/>
        <source>The package&apos;s cabinet %1 is missing from it: the package is damaged.</source>
        <translation>패키지에 CAB 파일 %1이(가) 없습니다: 패키지가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The package&apos;s files are in the cabinet %1, which is not beside it.</source>
        <translation>패키지의 파일은 CAB 파일 %1에 있는데, 그 파일이 패키지 옆에 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/rar_volumes.cpp" line="+65"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is split into volumes, and its volume %1 is missing.</source>
        <translation>압축 파일이 여러 볼륨으로 나뉘어 있는데 볼륨 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_members.cpp" line="+114"/>
        <source>it was compressed with a dictionary of %1 MiB, more than the 1024 MiB this program allows.</source>
        <extracomment>%1 is the dictionary&apos;s size; &quot;MiB&quot; as sizes are written elsewhere.</extracomment>
        <translation>%1 MiB 사전으로 압축되어, 이 프로그램이 허용하는 1024 MiB보다 큽니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-353"/>
        <source>the archive changed.</source>
        <translation>압축 파일이 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>its link target is too long.</source>
        <translation>링크 대상이 너무 깁니다.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the password is wrong.</source>
        <translation>암호가 틀렸습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-18"/>
        <source>the archive cannot be opened.</source>
        <translation>압축 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its volume %1 is missing.</source>
        <translation>볼륨 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The archive cannot be read: it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>압축 파일을 읽을 수 없습니다: 이름이 말하는 종류의 압축 파일이 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its headers are damaged.</source>
        <translation>헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/squashfs/squashfs_image.cpp" line="+36"/>
        <source>The archive is not a SquashFS image, or it is damaged.</source>
        <translation>압축 파일이 SquashFS 이미지가 아니거나 손상되었습니다.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The SquashFS image is compressed in a way this program does not read.</source>
        <translation>SquashFS 이미지가 이 프로그램이 읽을 수 없는 방식으로 압축되어 있습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/szip/szip_source.cpp" line="+32"/>
        <source>The archive is cut short: it ends inside %1.</source>
        <extracomment>%1 says which field, as &quot;the name of entry 3&quot;.</extracomment>
        <translation>압축 파일이 잘렸습니다: %1 도중에 끝납니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name length of entry %1</source>
        <translation>항목 %1의 이름 길이</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of entry %1 is %2 bytes long; no file name can be that long.</source>
        <translation>항목 %1의 이름이 %2바이트입니다. 그렇게 긴 파일 이름은 있을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the name of entry %1</source>
        <translation>항목 %1의 이름</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of entry %1 is not valid UTF-8.</source>
        <translation>항목 %1의 이름이 올바른 UTF-8이 아닙니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data size of %1</source>
        <translation>%1의 데이터 크기</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not a valid SZIP file.</source>
        <translation>올바른 SZIP 파일이 아닙니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the entry count</source>
        <translation>항목 수</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="-164"/>
        <source>the data is damaged (its authentication code does not match).</source>
        <translation>데이터가 손상되었습니다(인증 코드가 맞지 않음).</translation>
    </message>
    <message>
        <location line="+38"/>
        <location line="+68"/>
        <location line="+23"/>
        <location line="+64"/>
        <location line="+12"/>
        <location line="+3"/>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="+393"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="+185"/>
        <location line="+68"/>
        <source>the archive is cut short.</source>
        <translation>압축 파일이 잘렸습니다.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+48"/>
        <location line="+66"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="-43"/>
        <source>the compressed data is damaged.</source>
        <translation>압축 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>out of memory.</source>
        <translation>메모리가 부족합니다.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+61"/>
        <source>it holds more data than its stated size.</source>
        <translation>명시된 크기보다 많은 데이터가 들어 있습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="-97"/>
        <source>The archive&apos;s members overlap: several of them point at the same stored data, as in an archive made to fill the disk (a &quot;ZIP bomb&quot;). Nothing was extracted.</source>
        <translation>압축 파일의 항목들이 겹칩니다: 여러 항목이 같은 저장 데이터를 가리켜, 디스크를 채우려고 만든 압축 파일(&apos;ZIP 폭탄&apos;)과 같습니다. 아무것도 풀지 않았습니다.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its local header is damaged.</source>
        <translation>로컬 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory_amendments.cpp" line="+71"/>
        <source>it is encrypted with PKWARE&apos;s strong encryption, which this program cannot decrypt.</source>
        <translation>PKWARE의 강력한 암호화로 암호화되어 있어 이 프로그램은 해독할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../extract/formats/formats.h" line="+28"/>
        <source>SZIP archive</source>
        <translation>SZIP 압축 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZIP archive</source>
        <translation>ZIP 압축 파일</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZIP-based package</source>
        <translation>ZIP 기반 패키지</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7-Zip archive</source>
        <translation>7-Zip 압축 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAR archive</source>
        <translation>RAR 압축 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive</source>
        <translation>Tar 아카이브</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (gzip)</source>
        <translation>Tar 아카이브(gzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (bzip2)</source>
        <translation>Tar 아카이브(bzip2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (xz)</source>
        <translation>Tar 아카이브(xz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (Zstandard)</source>
        <translation>Tar 아카이브(Zstandard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZ4)</source>
        <translation>Tar 아카이브(LZ4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZMA)</source>
        <translation>Tar 아카이브(LZMA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (lzip)</source>
        <translation>Tar 아카이브(lzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (compress)</source>
        <translation>Tar 아카이브(compress)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZO)</source>
        <translation>Tar 아카이브(LZO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk image (ISO 9660)</source>
        <translation>디스크 이미지(ISO 9660)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows cabinet</source>
        <translation>Windows CAB 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LHA archive</source>
        <translation>LHA 압축 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpio archive</source>
        <translation>cpio 아카이브</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XAR archive</source>
        <translation>XAR 아카이브</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RPM package</source>
        <translation>RPM 패키지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debian package</source>
        <translation>Debian 패키지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ar archive (static library)</source>
        <translation>ar 아카이브(정적 라이브러리)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiled help file</source>
        <translation>컴파일된 도움말 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows Installer package</source>
        <translation>Windows Installer 패키지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SquashFS image</source>
        <translation>SquashFS 이미지</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gzip file</source>
        <translation>gzip 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bzip2 file</source>
        <translation>bzip2 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xz file</source>
        <translation>xz 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zstandard file</source>
        <translation>Zstandard 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZ4 file</source>
        <translation>LZ4 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZMA file</source>
        <translation>LZMA 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lzip file</source>
        <translation>lzip 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compress file</source>
        <translation>compress 파일</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LZO file</source>
        <translation>LZO 파일</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="-143"/>
        <source>the folder %1 on its way is a link</source>
        <translation>경로상의 폴더 %1이(가) 링크입니다</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the link %1 would then lead outside the destination folder, so it was removed</source>
        <translation>링크 %1이(가) 대상 폴더 밖을 가리키게 되므로 제거했습니다</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>it links to %1, which leads through the link %2</source>
        <translation>%1을(를) 가리키며, 그 경로는 링크 %2을(를) 거칩니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file it links to, %1, was not extracted before it.</source>
        <translation>가리키는 파일 %1이(가) 그보다 먼저 풀리지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../extract/writing/link_guard.cpp" line="+86"/>
        <source>the archive&apos;s links lead through one another too often to be checked</source>
        <translation>압축 파일의 링크들이 서로를 너무 자주 거쳐 검사할 수 없습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it leads out of the destination folder through the links on its way</source>
        <translation>경로상의 링크를 통해 대상 폴더 밖으로 나갑니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it leads through the link %1, which points outside the destination folder</source>
        <translation>대상 폴더 밖을 가리키는 링크 %1을(를) 거칩니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it leads through too many links</source>
        <translation>너무 많은 링크를 거칩니다</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the link %1 would lead outside the destination folder through it</source>
        <translation>링크 %1이(가) 이것을 통해 대상 폴더 밖을 가리키게 됩니다</translation>
    </message>
    <message>
        <location filename="../extract/writing/path_gate.cpp" line="+46"/>
        <location line="+39"/>
        <source>it contains &apos;:&apos;, which Windows reads as a data stream</source>
        <translation>Windows가 데이터 스트림으로 읽는 &apos;:&apos;가 들어 있습니다</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>it contains a character that Windows does not allow in file names</source>
        <translation>Windows가 파일 이름에 허용하지 않는 문자가 들어 있습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a reserved device name on Windows</source>
        <translation>%1은(는) Windows의 예약된 장치 이름입니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name ending in a dot or a blank would be renamed by Windows</source>
        <translation>마침표나 공백으로 끝나는 이름은 Windows가 이름을 바꿉니다</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the name is empty</source>
        <translation>이름이 비어 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device path</source>
        <translation>장치 경로입니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a network path</source>
        <translation>네트워크 경로입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is an absolute path</source>
        <translation>절대 경로입니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it names a drive</source>
        <translation>드라이브를 가리킵니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it contains a NUL character</source>
        <translation>NUL 문자가 들어 있습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it climbs out of the destination folder (&apos;..&apos;)</source>
        <translation>대상 폴더 밖으로 나갑니다(&apos;..&apos;)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it names no file</source>
        <translation>파일을 가리키지 않습니다</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it links to %1 (%2)</source>
        <extracomment>%1 is where the link leads, in quotes; %2 why that is refused.</extracomment>
        <translation>%1을(를) 가리킵니다(%2)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../shell/context_menu.cpp" line="+160"/>
        <source>Thunar shows the change once it is started again: close its windows, or run &quot;thunar -q&quot;.</source>
        <translation>Thunar는 다시 시작해야 변경 사항을 표시합니다: 창을 모두 닫거나 &quot;thunar -q&quot;를 실행하십시오.</translation>
    </message>
    <message>
        <location filename="../shell/context_menu.h" line="+38"/>
        <source>Open with %1</source>
        <translation>%1(으)로 열기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract here</source>
        <translation>여기에 압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract to folder</source>
        <translation>폴더에 압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show contents</source>
        <translation>내용 보기</translation>
    </message>
    <message>
        <location filename="../shell/file_change_set.cpp" line="+25"/>
        <source>Cannot create the folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is a path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>폴더 &apos;%1&apos;을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot remove &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;을(를) 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <location filename="../shell/file_manager_entries.cpp" line="+235"/>
        <source>Cannot read &apos;%1&apos;.</source>
        <translation>&apos;%1&apos;을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not well-formed XML (%2), so it was left as it is and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 where it breaks.</extracomment>
        <translation>&apos;%1&apos;은(는) 올바른 형식의 XML이 아니므로(%2) 그대로 두었으며 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; is a link to a file that is not there, so it was left as it is and nothing was changed.</source>
        <translation>&apos;%1&apos;은(는) 없는 파일에 대한 링크이므로 그대로 두었으며 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot change &apos;%1&apos;: %2; it was left as it is and nothing was changed.</source>
        <translation>&apos;%1&apos;을(를) 바꿀 수 없습니다: %2. 그대로 두었으며 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <location filename="../shell/thunar_actions.cpp" line="+139"/>
        <source>uca.xml is not well-formed XML (%1)</source>
        <translation>uca.xml이 올바른 형식의 XML이 아닙니다(%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the changed uca.xml would not be well-formed XML (%1)</source>
        <translation>바꾼 uca.xml은 올바른 형식의 XML이 아니게 됩니다(%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it cannot be read as XML</source>
        <translation>XML로 읽을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it breaks at line %1</source>
        <translation>%1번째 줄에서 깨집니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>루트 요소가 &lt;actions&gt;가 아닙니다</translation>
    </message>
    <message>
        <location filename="../shell/win_registry.cpp" line="+34"/>
        <source>Cannot set a value of &apos;%1&apos;</source>
        <translation>&apos;%1&apos;의 값을 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open or create &apos;%1&apos;</source>
        <translation>&apos;%1&apos;을(를) 열거나 만들 수 없습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Cannot open &apos;%1&apos;</source>
        <translation>&apos;%1&apos;을(를) 열 수 없습니다</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot delete &apos;%1&apos;</source>
        <translation>&apos;%1&apos;을(를) 삭제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read &apos;%1&apos;</source>
        <translation>&apos;%1&apos;을(를) 읽을 수 없습니다</translation>
    </message>
</context>
<context>
    <name>Sizes</name>
    <message numerus="yes">
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n바이트</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>ok::ConflictDialog</name>
    <message>
        <location filename="../app/windows/conflict_dialog.cpp" line="+30"/>
        <source>The archive&apos;s folder %1 cannot be made: a file of that name is in the destination folder.</source>
        <extracomment>%1 is the member&apos;s name in quotes.</extracomment>
        <translation>압축 파일의 폴더 %1을(를) 만들 수 없습니다: 대상 폴더에 같은 이름의 파일이 있습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A folder named %1 is where the archive&apos;s file goes. A folder is never replaced.</source>
        <translation>압축 파일의 파일이 들어갈 자리에 %1(이)라는 폴더가 있습니다. 폴더는 절대 바꾸지 않습니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A link named %1 is already in the destination folder.</source>
        <translation>%1(이)라는 링크가 이미 대상 폴더에 있습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is already in the destination folder, the same size but with other contents.</source>
        <translation>%1이(가) 이미 대상 폴더에 있습니다. 크기는 같지만 내용이 다릅니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the destination folder.</source>
        <translation>%1이(가) 이미 대상 폴더에 있습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>modified %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>수정 %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (newer)</source>
        <translation>수정 %1(더 새로움)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (older)</source>
        <translation>수정 %1(더 오래됨)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <extracomment>Between the size and the time.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Already there – %1</source>
        <translation>이미 있음 – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the folder:</source>
        <translation>폴더에 있는 것:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the archive:</source>
        <translation>압축 파일의 것:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do the same for the rest of this archive</source>
        <translation>이 압축 파일의 나머지에도 똑같이 하기</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the archive&apos;s one in its place</source>
        <translation>압축 파일의 것을 그 자리에 놓기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder is never replaced</source>
        <translation>폴더는 절대 바꾸지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract the archive&apos;s one beside it, under a new name</source>
        <translation>압축 파일의 것을 새 이름으로 옆에 풀기</translation>
    </message>
</context>
<context>
    <name>ok::ContentsModel</name>
    <message>
        <location filename="../app/windows/contents_model.cpp" line="+85"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packed</source>
        <translation>압축 크기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified</source>
        <translation>수정 시간</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Link → %1</source>
        <translation>링크 → %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard link → %1</source>
        <translation>하드 링크 → %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special file</source>
        <translation>특수 파일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password-protected</source>
        <translation>암호로 보호됨</translation>
    </message>
</context>
<context>
    <name>ok::ContentsWindow</name>
    <message>
        <location filename="../app/windows/contents_window.cpp" line="+120"/>
        <location line="+2"/>
        <source>Filter by name</source>
        <translation>이름으로 필터</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Extract…</source>
        <translation>압축 풀기(&amp;E)…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract the selected members (all of them when none is selected)</source>
        <translation>선택한 항목 풀기(선택한 것이 없으면 모두)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Test</source>
        <translation>테스트(&amp;T)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every member of the archive, writing nothing</source>
        <translation>압축 파일의 모든 항목을 아무것도 쓰지 않고 검사</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive contents</source>
        <translation>압축 파일 내용</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folders and files the archive holds, with their sizes and times</source>
        <translation>압축 파일에 든 폴더와 파일, 그 크기와 시간</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+272"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>%1 member · %2</source>
        <extracomment>%1 is the count of members, %2 their total size.</extracomment>
        <translation>항목 %1개 · %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%1 members · %2</source>
        <translation>
            <numerusform>항목 %1개 · %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Reading the archive…</source>
        <translation>압축 파일을 읽는 중…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot show the contents</source>
        <translation>내용을 표시할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · reading stopped</source>
        <translation>%1 · 읽기 중지됨</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not shown: no password was given for %1</source>
        <translation>표시하지 않음: %1의 암호가 입력되지 않았습니다</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading the archive… %1 member</source>
        <translation>압축 파일을 읽는 중… 항목 %1개</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Reading the archive… %1 members</source>
        <translation>
            <numerusform>압축 파일을 읽는 중… 항목 %1개</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Nothing matches the filter: there is nothing to extract.</source>
        <translation>필터와 일치하는 것이 없습니다: 풀 것이 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extract to</source>
        <translation>압축 풀 위치</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done  →  %1</source>
        <translation>완료  →  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <location line="+34"/>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+100"/>
        <source>Extraction error</source>
        <translation>압축 풀기 오류</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Stopped: the members written whole are kept.</source>
        <translation>중지됨: 완전히 쓴 항목은 남겨 둡니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: no password was given for %1</source>
        <translation>건너뜀: %1의 암호가 입력되지 않았습니다</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&apos;%1&apos; is whole: every member passed its check.</source>
        <translation>&apos;%1&apos;은(는) 정상입니다: 모든 항목이 검사를 통과했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Damaged: %1</source>
        <translation>손상됨: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test stopped.</source>
        <translation>테스트를 중지했습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not tested: no password was given for %1</source>
        <translation>테스트하지 않음: %1의 암호가 입력되지 않았습니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <location line="+7"/>
        <source>Cannot open the member</source>
        <translation>항목을 열 수 없습니다</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No private temporary folder could be made to open it in.</source>
        <translation>항목을 열 개인 임시 폴더를 만들 수 없었습니다.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No application was found to open &apos;%1&apos; from %2.</source>
        <translation>%2의 &apos;%1&apos;을(를) 열 응용 프로그램을 찾지 못했습니다.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Extracting from %1…</source>
        <translation>%1에서 푸는 중…</translation>
    </message>
</context>
<context>
    <name>ok::ExtractionQueue</name>
    <message>
        <location filename="../app/jobs/extraction_queue.cpp" line="+73"/>
        <source>skipped: password not given</source>
        <translation>건너뜀: 암호가 입력되지 않음</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of %2</source>
        <extracomment>Which archive of how many is extracting.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>• … and %n more</source>
        <translation>
            <numerusform>• … 그 밖에 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The extraction was stopped: %1 of %n archives were not extracted in full:</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>압축 풀기를 중지했습니다: 압축 파일 %n개 중 %1개가 완전히 풀리지 않았습니다:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 of %n archives could not be extracted:
</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>압축 파일 %n개 중 %1개를 풀 수 없습니다:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ok::MainWindow</name>
    <message>
        <location filename="../app/windows/main_window.cpp" line="+111"/>
        <source>Extract</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>All supported archives</source>
        <translation>지원되는 모든 압축 파일</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parts of split archives</source>
        <translation>분할 압축 파일의 부분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>모든 파일</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Skipped: no password was given for %1</source>
        <translation>건너뜀: %1의 암호가 입력되지 않았습니다</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../app/windows/main_window_layout.cpp" line="+242"/>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Select archive</source>
        <translation>압축 파일 선택</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select destination folder</source>
        <translation>대상 폴더 선택</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <source>File not found</source>
        <translation>파일을 찾을 수 없음</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Archive not found:
%1</source>
        <translation>압축 파일을 찾을 수 없습니다:
%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No archive</source>
        <translation>압축 파일 없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select an archive file.</source>
        <translation>압축 파일을 선택하십시오.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starting …</source>
        <translation>시작하는 중 …</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stopped: %1 was not extracted in full</source>
        <translation>중지됨: %1이(가) 완전히 풀리지 않았습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extraction stopped</source>
        <translation>압축 풀기 중지됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; was not extracted in full: the extraction was stopped when the window closed. The files written whole are kept.</source>
        <translation>&apos;%1&apos;이(가) 완전히 풀리지 않았습니다: 창을 닫을 때 압축 풀기를 중지했습니다. 완전히 쓴 파일은 남겨 둡니다.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done  →  %1</source>
        <translation>완료  →  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>완료</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extracted to:
%1</source>
        <translation>압축을 푼 위치:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extraction error</source>
        <translation>압축 풀기 오류</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot open the folder</source>
        <translation>폴더를 열 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager could be started to show the folder:
%1</source>
        <translation>폴더를 표시할 파일 관리자를 시작할 수 없었습니다:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Context menu registered</source>
        <translation>상황에 맞는 메뉴 등록됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu installed for every archive format this program reads.</source>
        <translation>이 프로그램이 읽는 모든 압축 형식에 오른쪽 클릭 메뉴를 설치했습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context menu removed</source>
        <translation>상황에 맞는 메뉴 제거됨</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu entries removed.</source>
        <translation>오른쪽 클릭 메뉴 항목을 제거했습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registry error</source>
        <translation>레지스트리 오류</translation>
    </message>
    <message>
        <location filename="../app/windows/main_window_layout.cpp" line="-216"/>
        <source>Extract to sub-folder  (same name as archive)</source>
        <translation>하위 폴더에 압축 풀기  (압축 파일과 같은 이름)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract here  (same folder as archive)</source>
        <translation>여기에 압축 풀기  (압축 파일과 같은 폴더)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose custom folder</source>
        <translation>사용자 지정 폴더 선택</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Extraction settings</source>
        <translation>압축 풀기 설정</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ARCHIVE</source>
        <translation>압축 파일</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select .szip  .zip  .7z  or  .rar  file</source>
        <translation>.szip  .zip  .7z  또는  .rar  파일 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Browse or drag an archive here</source>
        <translation>찾아보기를 누르거나 압축 파일을 여기로 끌어 놓으십시오</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents…</source>
        <translation>내용…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See what the archive holds and extract only some of it</source>
        <translation>압축 파일의 내용을 보고 일부만 풀기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DESTINATION</source>
        <translation>대상</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract to folder</source>
        <translation>폴더에 압축 풀기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-filled from archive name</source>
        <translation>압축 파일 이름으로 자동 입력</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Extraction progress</source>
        <translation>압축 풀기 진행률</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Register right-click context menu  (.szip .zip .7z .rar)</source>
        <translation>오른쪽 클릭 상황에 맞는 메뉴 등록  (.szip .zip .7z .rar)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Browse …</source>
        <translation>찾아보기 …</translation>
    </message>
</context>
<context>
    <name>ok::PasswordDialog</name>
    <message>
        <location filename="../app/windows/password_dialog.cpp" line="+20"/>
        <source>The password is wrong, or &apos;%1&apos; is damaged. Enter the password again to retry:</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>암호가 틀렸거나 &apos;%1&apos;이(가) 손상되었습니다. 다시 시도하려면 암호를 다시 입력하십시오:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password is wrong. Enter the password of &apos;%1&apos;:</source>
        <translation>암호가 틀렸습니다. &apos;%1&apos;의 암호를 입력하십시오:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is password-protected. Enter its password:</source>
        <translation>&apos;%1&apos;은(는) 암호로 보호되어 있습니다. 암호를 입력하십시오:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password – %1</source>
        <translation>암호 – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show characters</source>
        <translation>문자 표시</translation>
    </message>
</context>
<context>
    <name>ok::ProgressAmounts</name>
    <message>
        <location filename="../app/jobs/progress_amounts.cpp" line="+20"/>
        <source>%1 s</source>
        <translation>%1초</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 min</source>
        <translation>%1분</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1분 %2초</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 h</source>
        <translation>%1시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 h %2 min</source>
        <translation>%1시간 %2분</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2</source>
        <extracomment>Sizes: how much of how much is done.</extracomment>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1/s</source>
        <extracomment>A speed: a size each second.</extracomment>
        <translation>%1/초</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 left</source>
        <extracomment>%1 is a time (&quot;3 min 20 s&quot;).</extracomment>
        <translation>%1 남음</translation>
    </message>
</context>
<context>
    <name>ok::SilentProgressWindow</name>
    <message>
        <location filename="../app/windows/silent_progress_window.cpp" line="+76"/>
        <location line="+77"/>
        <source>%1 – Extracting …</source>
        <translation>%1 – 압축 푸는 중 …</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Extraction progress</source>
        <translation>압축 풀기 진행률</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Preparing …</source>
        <translation>준비하는 중 …</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Extracting  %1</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>압축 푸는 중  %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+26"/>
        <source>Extraction error</source>
        <translation>압축 풀기 오류</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 – Done</source>
        <translation>%1 – 완료</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Extraction stopped</source>
        <translation>압축 풀기 중지됨</translation>
    </message>
</context>
</TS>
