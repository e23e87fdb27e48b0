<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/console/command_line.cpp" line="+33"/>
        <source>usage: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</source>
        <extracomment>The options and their placeholders stay as they are.</extracomment>
        <translation>использование: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the command line.</extracomment>
        <translation>%1: ошибка: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The following argument was not expected: %1</source>
        <translation>Этот аргумент не ожидался: %1</translation>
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
        <translation>Распаковывает архивы или без параметров открывает окно, которое это делает.

  ARCHIVE                 открыть окно с выбранным архивом
  --extract-here ARCHIVE  распаковать в папку, где лежит архив
  --extract-to ARCHIVE    распаковать во вложенную папку с именем архива
  --on-conflict=WHAT      с --extract-here или --extract-to: что делать с
                          элементом, место которого занято: ask, replace, skip
                          или keep-both (новый как «имя (2).ext»); по умолчанию
                          спросить в окне или пропустить, где окно не показать.
                          Файл, в котором уже есть байты элемента, остаётся.
  --test ARCHIVE...       проверить каждый элемент каждого архива, ничего не
                          записывая
  --list ARCHIVE          перечислить элементы архива
  --contents ARCHIVE      показать в окне содержимое архива, чтобы распаковать
                          его часть
  --help                  показать этот текст
  --version               показать версию программы

Код возврата: 0, когда всё сделано; 1, когда указанный архив не является файлом;
2 для командной строки, которую этот текст не допускает; 3, когда архив
повреждён или нечитаем, либо его распаковка не удалась или была остановлена.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(UnRAR-license.txt, beside the program).
</source>
        <translation>Архивы RAR читаются библиотекой UnRAR от RARLAB по её собственной лицензии
(UnRAR-license.txt, рядом с программой).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).
</source>
        <translation>Архивы RAR читаются библиотекой UnRAR от RARLAB по её собственной лицензии
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt в пакете).
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>--on-conflict takes ask, replace, skip or keep-both</source>
        <translation>--on-conflict принимает ask, replace, skip или keep-both</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--on-conflict goes with --extract-here or --extract-to</source>
        <translation>--on-conflict используется с --extract-here или --extract-to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--help and --version go alone</source>
        <translation>--help и --version указываются отдельно</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--test, --list, --contents and the extraction options exclude each other</source>
        <translation>--test, --list, --contents и параметры распаковки исключают друг друга</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <location filename="../app/console/common_words.h" line="+11"/>
        <source>Archive file not found.</source>
        <translation>Файл архива не найден.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No archive was named: give the archive to extract after the option.</source>
        <translation>Архив не указан: укажите архив для распаковки после параметра.</translation>
    </message>
    <message>
        <location filename="../app/console/console_password.cpp" line="+66"/>
        <source>The password is wrong, or %1 is damaged.</source>
        <extracomment>%1 is the archive&apos;s name in quotes.</extracomment>
        <translation>Пароль неверен, или %1 повреждён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is wrong.</source>
        <translation>Пароль неверен.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password for %1: </source>
        <translation>Пароль для %1: </translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/write_desktop_entry.cpp" line="+19"/>
        <source>Archive Extractor</source>
        <translation>Распаковщик архивов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract ZIP, 7z, RAR, tar and other archives</source>
        <translation>Распаковка архивов ZIP, 7z, RAR, tar и других</translation>
    </message>
</context>
<context>
    <name>Disk</name>
    <message>
        <location filename="../extract/common/system_words.cpp" line="+17"/>
        <source>the disk is full.</source>
        <translation>диск заполнен.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk space allowed to you is used up.</source>
        <translation>выделенное вам место на диске исчерпано.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>you have no permission to write there.</source>
        <translation>у вас нет прав на запись туда.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk can only be read.</source>
        <translation>диск доступен только для чтения.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long for this disk.</source>
        <translation>имя слишком длинное для этого диска.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported a fault.</source>
        <translation>диск сообщил о сбое.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder of that name is in the way.</source>
        <translation>мешает папка с таким именем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something of that name is in the way.</source>
        <translation>мешает что-то с таким именем.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file stands where a folder on its way should be.</source>
        <translation>на месте папки на пути стоит файл.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder on its way is missing, or the name is too long for this disk.</source>
        <translation>на пути не хватает папки, или имя слишком длинное для этого диска.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name is not one this disk takes.</source>
        <translation>этот диск не принимает такое имя.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a link on its way leads round in a circle.</source>
        <translation>ссылка на пути ведёт по кругу.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk takes no more names for that file.</source>
        <translation>диск не принимает больше имён для этого файла.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for this disk.</source>
        <translation>файл слишком велик для этого диска.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is in use.</source>
        <translation>он используется.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open.</source>
        <translation>открыто слишком много файлов.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is not enough memory.</source>
        <translation>недостаточно памяти.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be moved across disks.</source>
        <translation>его нельзя переместить между дисками.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system refused it.</source>
        <translation>система отказала.</translation>
    </message>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="+30"/>
        <location line="+212"/>
        <source>Cannot create the file %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Не удаётся создать файл %1: %2</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Не удаётся создать папку %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create the folder for %1: %2</source>
        <translation>Не удаётся создать папку для %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the link %1: %2</source>
        <translation>Не удаётся создать ссылку %1: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+114"/>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Cannot create the destination folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Не удаётся создать папку назначения «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+156"/>
        <source>There is not enough free space to extract %1: it needs %2, and %3 are free.</source>
        <comment>There is not enough free space to extract %1: it needs %2, and %3 is free.</comment>
        <extracomment>%1 is the member&apos;s name in quotes, %2 the size it needs, %3 the size free.</extracomment>
        <translation>
            <numerusform>Недостаточно свободного места для распаковки %1: нужно %2, а свободен %3.</numerusform>
            <numerusform>Недостаточно свободного места для распаковки %1: нужно %2, а свободно %3.</numerusform>
            <numerusform>Недостаточно свободного места для распаковки %1: нужно %2, а свободно %3.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/writing/same_bytes_check.cpp" line="+49"/>
        <source>Cannot read the file %1 that stands in the member&apos;s place.</source>
        <translation>Не удаётся прочитать файл %1, стоящий на месте элемента.</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../extract/api/archive_handler.cpp" line="+35"/>
        <source>Unsupported archive format: &apos;%1&apos;
Supported: %2</source>
        <extracomment>%1 is the file&apos;s extension; %2 lists every extension this program reads.</extracomment>
        <translation>Неподдерживаемый формат архива: «%1»
Поддерживаются: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>This build of the program reads no %1 (its reader is missing).</source>
        <extracomment>%1 is the name of a kind of archive (&quot;7z archive&quot;).</extracomment>
        <translation>Эта сборка программы не читает %1 (нет модуля чтения).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The archive ends early: its part %1 is missing.</source>
        <translation>Архив обрывается раньше времени: нет его части %1.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/decoded_stream.cpp" line="+113"/>
        <source>The archive is damaged: its compressed data cannot be decoded.</source>
        <translation>Архив повреждён: его сжатые данные не удаётся декодировать.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/memory_limit.cpp" line="+56"/>
        <source>The archive needs %1 of memory to be decompressed, more than the %2 this computer allows for it.</source>
        <extracomment>%1 and %2 are sizes.</extracomment>
        <translation>Для распаковки архиву нужно %1 памяти, больше, чем %2, которые этот компьютер ему позволяет.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/stream_decoders.cpp" line="+36"/>
        <source>The archive is damaged: %1.</source>
        <extracomment>%1 says what of the archive is damaged.</extracomment>
        <translation>Архив повреждён: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>a gzip header is missing</source>
        <translation>нет заголовка gzip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip data uses an unknown method</source>
        <translation>его данные gzip используют неизвестный метод</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+86"/>
        <location line="+79"/>
        <location line="+82"/>
        <location line="+27"/>
        <location line="+33"/>
        <source>There is not enough memory to decompress the archive.</source>
        <translation>Недостаточно памяти для распаковки архива.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>its gzip data cannot be decoded</source>
        <translation>его данные gzip не удаётся декодировать</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its gzip checksum does not match</source>
        <translation>его контрольная сумма gzip не совпадает</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip size does not match</source>
        <translation>его размер gzip не совпадает</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>its %1 data cannot be decoded (or its checksum does not match)</source>
        <extracomment>%1 names a compression (xz, LZMA).</extracomment>
        <translation>его данные %1 не удаётся декодировать (или их контрольная сумма не совпадает)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1 data cannot be decoded</source>
        <translation>его данные %1 не удаётся декодировать</translation>
    </message>
    <message>
        <location line="+230"/>
        <location line="+19"/>
        <source>its Zstandard data cannot be decoded</source>
        <translation>его данные Zstandard не удаётся декодировать</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+106"/>
        <source>Refused to extract %1: %2.</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it was refused.</extracomment>
        <translation>Отказано в распаковке %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing %1 failed: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why its test failed.</extracomment>
        <translation>Проверка %1 не пройдена: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="+529"/>
        <source>The extraction was stopped.</source>
        <translation>Распаковка остановлена.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot extract %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it failed.</extracomment>
        <translation>Не удаётся распаковать %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is written outside the destination folder.</source>
        <translation>Вне папки назначения ничего не записывается.</translation>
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
        <translation>Архив не удаётся прочитать: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The archive is damaged after %1: %2</source>
        <extracomment>%1 is the last member read whole, in quotes; %2 says what is wrong.</extracomment>
        <translation>Архив повреждён после %1: %2</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+119"/>
        <source>the data is damaged (its checksum does not match).</source>
        <translation>данные повреждены (их контрольная сумма не совпадает).</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>wrong password or damaged data.</source>
        <translation>неверный пароль или повреждённые данные.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+15"/>
        <source>the archive ends before its data does: the file is incomplete.</source>
        <translation>архив заканчивается раньше своих данных: файл неполон.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+6"/>
        <source>The archive ends before its data does: the file is incomplete.</source>
        <translation>Архив заканчивается раньше своих данных: файл неполон.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the archive ends before its data does (its last %1 are missing).</source>
        <translation>архив заканчивается раньше своих данных (не хватает последних %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive ends before its data does (%1 of its %2 are there).</source>
        <extracomment>%1 and %2 are sizes: what of the member is there, of its whole size.</extracomment>
        <translation>архив заканчивается раньше своих данных (есть %1 из %2).</translation>
    </message>
    <message>
        <location filename="../extract/common/failure_words.cpp" line="+15"/>
        <source>There is not enough memory to go on.</source>
        <translation>Недостаточно памяти, чтобы продолжить.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files cannot be written: %1</source>
        <translation>Файлы не удаётся записать: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Something went wrong that this program cannot tell in words.</source>
        <translation>Что-то пошло не так, и эта программа не может описать это словами.</translation>
    </message>
    <message>
        <location filename="../extract/common/passwords.cpp" line="+72"/>
        <source>The archive is password-protected, and no password was given.</source>
        <translation>Архив защищён паролем, а пароль не был введён.</translation>
    </message>
    <message>
        <location filename="../extract/input/random_access_file.cpp" line="+80"/>
        <source>you are not allowed to read it.</source>
        <translation>у вас нет прав на его чтение.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not there.</source>
        <translation>его нет.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system refused to open it.</source>
        <translation>система отказалась его открыть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open the archive %1: %2</source>
        <translation>Не удаётся открыть архив %1: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Cannot read the archive: it changed while it was read.</source>
        <translation>Не удаётся прочитать архив: он изменился во время чтения.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Cannot read the archive.</source>
        <translation>Не удаётся прочитать архив.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot read the archive: the disk reported a fault.</source>
        <translation>Не удаётся прочитать архив: диск сообщил о сбое.</translation>
    </message>
    <message>
        <location filename="../extract/input/split_sets.cpp" line="+24"/>
        <source>The archive is split into parts, and its part %1 is missing.</source>
        <translation>Архив разбит на части, и нет его части %1.</translation>
    </message>
    <message>
        <location filename="../extract/loop/extraction_loop.cpp" line="+49"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+24"/>
        <source>the archive is damaged.</source>
        <translation>архив повреждён.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+34"/>
        <location line="+1"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-14"/>
        <source>it is password-protected.</source>
        <translation>он защищён паролем.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
    <message numerus="yes">
        <location filename="../extract/loop/member_failures.cpp" line="+37"/>
        <source>Not every member passed the test: %1 of %n members failed.</source>
        <comment>Not every member passed the test: %1 of %n member failed.</comment>
        <extracomment>%1 is how many members failed, %n how many the archive has.</extracomment>
        <translation>
            <numerusform>Не все элементы прошли проверку: не прошли %1 из %n элемента.</numerusform>
            <numerusform>Не все элементы прошли проверку: не прошли %1 из %n элементов.</numerusform>
            <numerusform>Не все элементы прошли проверку: не прошли %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Not every member could be extracted: %1 of %n members failed.</source>
        <comment>Not every member could be extracted: %1 of %n member failed.</comment>
        <translation>
            <numerusform>Не все элементы удалось распаковать: не удалось %1 из %n элемента.</numerusform>
            <numerusform>Не все элементы удалось распаковать: не удалось %1 из %n элементов.</numerusform>
            <numerusform>Не все элементы удалось распаковать: не удалось %1 из %n элементов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>… and %n members besides.</source>
        <comment>… and %n member besides.</comment>
        <translation>
            <numerusform>… и ещё %n элемент.</numerusform>
            <numerusform>… и ещё %n элемента.</numerusform>
            <numerusform>… и ещё %n элементов.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/loop/picked_source.cpp" line="+21"/>
        <source>Nothing was extracted: no member of the archive matches what was picked.</source>
        <translation>Ничего не распаковано: ни один элемент архива не подходит под выбор.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_headers.cpp" line="+20"/>
        <source>The archive cannot be read: its headers are damaged.</source>
        <translation>Архив не удаётся прочитать: его заголовки повреждены.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_set.cpp" line="+31"/>
        <source>The archive cannot be read: the cabinets of its set do not fit together.</source>
        <translation>Архив не удаётся прочитать: файлы CAB его набора не подходят друг к другу.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive cannot be read: its set of cabinets is larger than this program&apos;s cabinet reader takes (4 GB, 65,535 files).</source>
        <translation>Архив не удаётся прочитать: его набор файлов CAB больше, чем принимает модуль чтения CAB этой программы (4 ГБ, 65 535 файлов).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The archive is a set of cabinets, and its cabinet %1 is missing.</source>
        <translation>Архив — это набор файлов CAB, и нет его файла %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/chm/chm_source.cpp" line="+29"/>
        <source>The archive is not a compiled help file, or it is damaged.</source>
        <translation>Архив не является скомпилированным файлом справки или повреждён.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>its data is damaged, or the help file ends before it does.</source>
        <translation>его данные повреждены, или файл справки заканчивается раньше них.</translation>
    </message>
    <message>
        <location filename="../extract/readers/deb/deb_source.cpp" line="+36"/>
        <source>The archive is not a Debian package, or it is damaged.</source>
        <translation>Архив не является пакетом Debian или повреждён.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_source.cpp" line="+38"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-2"/>
        <source>the archive is cut short or damaged.</source>
        <translation>архив обрезан или повреждён.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive ends early, after %1: the file is incomplete.</source>
        <translation>Архив обрывается раньше времени, после %1: файл неполон.</translation>
    </message>
    <message>
        <location line="+318"/>
        <source>Out of memory while opening the archive.</source>
        <translation>Не хватило памяти при открытии архива.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The file is not compressed in any way this program reads.</source>
        <translation>Файл не сжат ни одним способом, который читает эта программа.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is password-protected and cannot be extracted.</source>
        <translation>Архив защищён паролем и не может быть распакован.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its link target cannot be read.</source>
        <translation>цель его ссылки не удаётся прочитать.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is damaged: a member&apos;s name cannot be read.</source>
        <translation>Архив повреждён: имя элемента не удаётся прочитать.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+3"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-32"/>
        <source>there is not enough memory to read it.</source>
        <translation>недостаточно памяти, чтобы его прочитать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it needs a larger dictionary than this program&apos;s RAR reader takes.</source>
        <translation>ему нужен словарь больше, чем принимает модуль чтения RAR этой программы.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+4"/>
        <source>it is stored in a way this program cannot read.</source>
        <translation>он сохранён способом, который эта программа не умеет читать.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>это не архив того типа, который указывает его имя, или он повреждён.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the data is damaged.</source>
        <translation>данные повреждены.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refused to extract a member whose name holds a NUL character: the name would be cut short there, and another file than the one stored would be written.</source>
        <translation>Отказано в распаковке элемента, имя которого содержит символ NUL: имя оборвалось бы там, и был бы записан не тот файл, что сохранён.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive lists more than 2,000,000 members, more than any real archive holds; it is not read.</source>
        <translation>Архив перечисляет более 2 000 000 элементов — больше, чем в любом настоящем архиве; он не читается.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disc image lists more than 500,000 files and folders, more than can be read within its memory bound.</source>
        <translation>Образ диска перечисляет более 500 000 файлов и папок — больше, чем можно прочитать в пределах его памяти.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/seven_zip_lanes.cpp" line="+81"/>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="+201"/>
        <source>The archive is cut short.</source>
        <translation>Архив обрезан.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/compound_file.cpp" line="+28"/>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+30"/>
        <location filename="../extract/readers/msi/msi_tables.cpp" line="+31"/>
        <source>The archive is not a Windows Installer package, or it is damaged.</source>
        <translation>Архив не является пакетом Windows Installer или повреждён.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+127"/>
        <source>The package&apos;s cabinet %1 is missing from it: the package is damaged.</source>
        <translation>В пакете нет его файла CAB %1: пакет повреждён.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The package&apos;s files are in the cabinet %1, which is not beside it.</source>
        <translation>Файлы пакета находятся в файле CAB %1, которого нет рядом с ним.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/rar_volumes.cpp" line="+65"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is split into volumes, and its volume %1 is missing.</source>
        <translation>Архив разбит на тома, и нет его тома %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_members.cpp" line="+114"/>
        <source>it was compressed with a dictionary of %1 MiB, more than the 1024 MiB this program allows.</source>
        <extracomment>%1 is the dictionary&apos;s size; &quot;MiB&quot; as sizes are written elsewhere.</extracomment>
        <translation>он сжат со словарём %1 МиБ, больше, чем 1024 МиБ, которые позволяет эта программа.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-353"/>
        <source>the archive changed.</source>
        <translation>архив изменился.</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>its link target is too long.</source>
        <translation>цель его ссылки слишком длинная.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the password is wrong.</source>
        <translation>пароль неверен.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-18"/>
        <source>the archive cannot be opened.</source>
        <translation>архив не удаётся открыть.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its volume %1 is missing.</source>
        <translation>нет его тома %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The archive cannot be read: it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>Архив не удаётся прочитать: это не архив того типа, который указывает его имя, или он повреждён.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its headers are damaged.</source>
        <translation>его заголовки повреждены.</translation>
    </message>
    <message>
        <location filename="../extract/readers/squashfs/squashfs_image.cpp" line="+36"/>
        <source>The archive is not a SquashFS image, or it is damaged.</source>
        <translation>Архив не является образом SquashFS или повреждён.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The SquashFS image is compressed in a way this program does not read.</source>
        <translation>Образ SquashFS сжат способом, который эта программа не читает.</translation>
    </message>
    <message>
        <location filename="../extract/readers/szip/szip_source.cpp" line="+32"/>
        <source>The archive is cut short: it ends inside %1.</source>
        <extracomment>%1 says which field, as &quot;the name of entry 3&quot;.</extracomment>
        <translation>Архив обрезан: он заканчивается внутри %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name length of entry %1</source>
        <translation>длины имени записи %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of entry %1 is %2 bytes long; no file name can be that long.</source>
        <translation>Имя записи %1 длиной %2 байт; ни одно имя файла не может быть таким длинным.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the name of entry %1</source>
        <translation>имени записи %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of entry %1 is not valid UTF-8.</source>
        <translation>Имя записи %1 не является допустимым UTF-8.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data size of %1</source>
        <translation>размера данных %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not a valid SZIP file.</source>
        <translation>Недопустимый файл SZIP.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the entry count</source>
        <translation>числа записей</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="-164"/>
        <source>the data is damaged (its authentication code does not match).</source>
        <translation>данные повреждены (их код проверки подлинности не совпадает).</translation>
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
        <translation>архив обрезан.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+48"/>
        <location line="+66"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="-43"/>
        <source>the compressed data is damaged.</source>
        <translation>сжатые данные повреждены.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>out of memory.</source>
        <translation>не хватило памяти.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+61"/>
        <source>it holds more data than its stated size.</source>
        <translation>в нём больше данных, чем указанный размер.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="-97"/>
        <source>The archive&apos;s members overlap: several of them point at the same stored data, as in an archive made to fill the disk (a &quot;ZIP bomb&quot;). Nothing was extracted.</source>
        <translation>Элементы архива перекрываются: несколько из них указывают на одни и те же сохранённые данные, как в архиве, созданном для заполнения диска («ZIP-бомба»). Ничего не распаковано.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its local header is damaged.</source>
        <translation>его локальный заголовок повреждён.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory_amendments.cpp" line="+71"/>
        <source>it is encrypted with PKWARE&apos;s strong encryption, which this program cannot decrypt.</source>
        <translation>он зашифрован стойким шифрованием PKWARE, которое эта программа не умеет расшифровывать.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../extract/formats/formats.h" line="+28"/>
        <source>SZIP archive</source>
        <translation>Архив SZIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZIP archive</source>
        <translation>Архив ZIP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZIP-based package</source>
        <translation>Пакет на основе ZIP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7-Zip archive</source>
        <translation>Архив 7-Zip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAR archive</source>
        <translation>Архив RAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive</source>
        <translation>Архив tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (gzip)</source>
        <translation>Архив tar (gzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (bzip2)</source>
        <translation>Архив tar (bzip2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (xz)</source>
        <translation>Архив tar (xz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (Zstandard)</source>
        <translation>Архив tar (Zstandard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZ4)</source>
        <translation>Архив tar (LZ4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZMA)</source>
        <translation>Архив tar (LZMA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (lzip)</source>
        <translation>Архив tar (lzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (compress)</source>
        <translation>Архив tar (compress)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZO)</source>
        <translation>Архив tar (LZO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk image (ISO 9660)</source>
        <translation>Образ диска (ISO 9660)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows cabinet</source>
        <translation>Файл CAB Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LHA archive</source>
        <translation>Архив LHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpio archive</source>
        <translation>Архив cpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XAR archive</source>
        <translation>Архив XAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RPM package</source>
        <translation>Пакет RPM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debian package</source>
        <translation>Пакет Debian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ar archive (static library)</source>
        <translation>Архив ar (статическая библиотека)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiled help file</source>
        <translation>Скомпилированный файл справки</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows Installer package</source>
        <translation>Пакет Windows Installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SquashFS image</source>
        <translation>Образ SquashFS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gzip file</source>
        <translation>Файл gzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bzip2 file</source>
        <translation>Файл bzip2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xz file</source>
        <translation>Файл xz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zstandard file</source>
        <translation>Файл Zstandard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZ4 file</source>
        <translation>Файл LZ4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZMA file</source>
        <translation>Файл LZMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lzip file</source>
        <translation>Файл lzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compress file</source>
        <translation>Файл compress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LZO file</source>
        <translation>Файл LZO</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="-143"/>
        <source>the folder %1 on its way is a link</source>
        <translation>папка %1 на его пути является ссылкой</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the link %1 would then lead outside the destination folder, so it was removed</source>
        <translation>ссылка %1 тогда вела бы за пределы папки назначения, поэтому она удалена</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>it links to %1, which leads through the link %2</source>
        <translation>он указывает на %1, путь к которому идёт через ссылку %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file it links to, %1, was not extracted before it.</source>
        <translation>файл, на который он указывает, %1, не был распакован до него.</translation>
    </message>
    <message>
        <location filename="../extract/writing/link_guard.cpp" line="+86"/>
        <source>the archive&apos;s links lead through one another too often to be checked</source>
        <translation>ссылки архива слишком часто ведут друг через друга, чтобы их проверить</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it leads out of the destination folder through the links on its way</source>
        <translation>он ведёт за пределы папки назначения через ссылки на своём пути</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it leads through the link %1, which points outside the destination folder</source>
        <translation>он ведёт через ссылку %1, которая указывает за пределы папки назначения</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it leads through too many links</source>
        <translation>он ведёт через слишком много ссылок</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the link %1 would lead outside the destination folder through it</source>
        <translation>ссылка %1 вела бы через него за пределы папки назначения</translation>
    </message>
    <message>
        <location filename="../extract/writing/path_gate.cpp" line="+46"/>
        <location line="+39"/>
        <source>it contains &apos;:&apos;, which Windows reads as a data stream</source>
        <translation>оно содержит «:», что Windows читает как поток данных</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>it contains a character that Windows does not allow in file names</source>
        <translation>оно содержит символ, который Windows не допускает в именах файлов</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a reserved device name on Windows</source>
        <translation>%1 — зарезервированное имя устройства в Windows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name ending in a dot or a blank would be renamed by Windows</source>
        <translation>имя, оканчивающееся точкой или пробелом, Windows переименовала бы</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the name is empty</source>
        <translation>имя пустое</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device path</source>
        <translation>это путь к устройству</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a network path</source>
        <translation>это сетевой путь</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is an absolute path</source>
        <translation>это абсолютный путь</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it names a drive</source>
        <translation>оно указывает диск</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it contains a NUL character</source>
        <translation>оно содержит символ NUL</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it climbs out of the destination folder (&apos;..&apos;)</source>
        <translation>оно выходит за пределы папки назначения («..»)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it names no file</source>
        <translation>оно не указывает файл</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it links to %1 (%2)</source>
        <extracomment>%1 is where the link leads, in quotes; %2 why that is refused.</extracomment>
        <translation>он указывает на %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../shell/context_menu.cpp" line="+160"/>
        <source>Thunar shows the change once it is started again: close its windows, or run &quot;thunar -q&quot;.</source>
        <translation>Thunar покажет изменение после перезапуска: закройте его окна или выполните «thunar -q».</translation>
    </message>
    <message>
        <location filename="../shell/context_menu.h" line="+38"/>
        <source>Open with %1</source>
        <translation>Открыть в %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract here</source>
        <translation>Распаковать сюда</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract to folder</source>
        <translation>Распаковать в папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show contents</source>
        <translation>Показать содержимое</translation>
    </message>
    <message>
        <location filename="../shell/file_change_set.cpp" line="+25"/>
        <source>Cannot create the folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is a path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Не удаётся создать папку «%1»: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Не удаётся записать «%1»: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot remove &apos;%1&apos;: %2</source>
        <translation>Не удаётся удалить «%1»: %2</translation>
    </message>
    <message>
        <location filename="../shell/file_manager_entries.cpp" line="+235"/>
        <source>Cannot read &apos;%1&apos;.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not well-formed XML (%2), so it was left as it is and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 where it breaks.</extracomment>
        <translation>«%1» не является правильным XML (%2), поэтому файл оставлен как есть и ничего не изменено.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; is a link to a file that is not there, so it was left as it is and nothing was changed.</source>
        <translation>«%1» — ссылка на несуществующий файл, поэтому она оставлена как есть и ничего не изменено.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot change &apos;%1&apos;: %2; it was left as it is and nothing was changed.</source>
        <translation>Не удаётся изменить «%1»: %2; файл оставлен как есть и ничего не изменено.</translation>
    </message>
    <message>
        <location filename="../shell/thunar_actions.cpp" line="+139"/>
        <source>uca.xml is not well-formed XML (%1)</source>
        <translation>uca.xml не является правильным XML (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the changed uca.xml would not be well-formed XML (%1)</source>
        <translation>изменённый uca.xml не был бы правильным XML (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it cannot be read as XML</source>
        <translation>его не удаётся прочитать как XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it breaks at line %1</source>
        <translation>он обрывается в строке %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>его корневой элемент не &lt;actions&gt;</translation>
    </message>
    <message>
        <location filename="../shell/win_registry.cpp" line="+34"/>
        <source>Cannot set a value of &apos;%1&apos;</source>
        <translation>Не удаётся задать значение «%1»</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open or create &apos;%1&apos;</source>
        <translation>Не удаётся открыть или создать «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Cannot open &apos;%1&apos;</source>
        <translation>Не удаётся открыть «%1»</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot delete &apos;%1&apos;</source>
        <translation>Не удаётся удалить «%1»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read &apos;%1&apos;</source>
        <translation>Не удаётся прочитать «%1»</translation>
    </message>
</context>
<context>
    <name>Sizes</name>
    <message numerus="yes">
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n байт</numerusform>
            <numerusform>%n байта</numerusform>
            <numerusform>%n байт</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 PiB</source>
        <translation>%1 ПиБ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 EiB</source>
        <translation>%1 ЭиБ</translation>
    </message>
</context>
<context>
    <name>ok::ConflictDialog</name>
    <message>
        <location filename="../app/windows/conflict_dialog.cpp" line="+30"/>
        <source>The archive&apos;s folder %1 cannot be made: a file of that name is in the destination folder.</source>
        <extracomment>%1 is the member&apos;s name in quotes.</extracomment>
        <translation>Папку архива %1 не удаётся создать: в папке назначения есть файл с таким именем.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A folder named %1 is where the archive&apos;s file goes. A folder is never replaced.</source>
        <translation>Папка с именем %1 стоит там, куда должен лечь файл архива. Папка никогда не заменяется.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A link named %1 is already in the destination folder.</source>
        <translation>Ссылка с именем %1 уже есть в папке назначения.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is already in the destination folder, the same size but with other contents.</source>
        <translation>%1 уже есть в папке назначения, того же размера, но с другим содержимым.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the destination folder.</source>
        <translation>%1 уже есть в папке назначения.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>modified %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>изменён %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (newer)</source>
        <translation>изменён %1 (новее)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (older)</source>
        <translation>изменён %1 (старее)</translation>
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
        <translation>Уже существует – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the folder:</source>
        <translation>В папке:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the archive:</source>
        <translation>Из архива:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do the same for the rest of this archive</source>
        <translation>Сделать так же для остальных элементов этого архива</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the archive&apos;s one in its place</source>
        <translation>Поставить элемент из архива на его место</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder is never replaced</source>
        <translation>Папка никогда не заменяется</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract the archive&apos;s one beside it, under a new name</source>
        <translation>Распаковать элемент из архива рядом, под новым именем</translation>
    </message>
</context>
<context>
    <name>ok::ContentsModel</name>
    <message>
        <location filename="../app/windows/contents_model.cpp" line="+85"/>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packed</source>
        <translation>Сжатый</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Link → %1</source>
        <translation>Ссылка → %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard link → %1</source>
        <translation>Жёсткая ссылка → %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special file</source>
        <translation>Специальный файл</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password-protected</source>
        <translation>Защищён паролем</translation>
    </message>
</context>
<context>
    <name>ok::ContentsWindow</name>
    <message>
        <location filename="../app/windows/contents_window.cpp" line="+120"/>
        <location line="+2"/>
        <source>Filter by name</source>
        <translation>Фильтр по имени</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Extract…</source>
        <translation>&amp;Распаковать…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract the selected members (all of them when none is selected)</source>
        <translation>Распаковать выбранные элементы (все, если ничего не выбрано)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Test</source>
        <translation>&amp;Проверить</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every member of the archive, writing nothing</source>
        <translation>Проверить каждый элемент архива, ничего не записывая</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive contents</source>
        <translation>Содержимое архива</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folders and files the archive holds, with their sizes and times</source>
        <translation>Папки и файлы, которые содержит архив, с их размерами и временем</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+272"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>%1 member · %2</source>
        <extracomment>%1 is the count of members, %2 their total size.</extracomment>
        <translation>%1 элемент · %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%1 members · %2</source>
        <translation>
            <numerusform>%1 элемент · %2</numerusform>
            <numerusform>%1 элемента · %2</numerusform>
            <numerusform>%1 элементов · %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Reading the archive…</source>
        <translation>Чтение архива…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot show the contents</source>
        <translation>Не удаётся показать содержимое</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · reading stopped</source>
        <translation>%1 · чтение остановлено</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not shown: no password was given for %1</source>
        <translation>Не показано: пароль для %1 не был введён</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading the archive… %1 member</source>
        <translation>Чтение архива… %1 элемент</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Reading the archive… %1 members</source>
        <translation>
            <numerusform>Чтение архива… %1 элемент</numerusform>
            <numerusform>Чтение архива… %1 элемента</numerusform>
            <numerusform>Чтение архива… %1 элементов</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Nothing matches the filter: there is nothing to extract.</source>
        <translation>Ничто не подходит под фильтр: распаковывать нечего.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extract to</source>
        <translation>Распаковать в</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done  →  %1</source>
        <translation>Готово  →  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <location line="+34"/>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+100"/>
        <source>Extraction error</source>
        <translation>Ошибка распаковки</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Stopped: the members written whole are kept.</source>
        <translation>Остановлено: полностью записанные элементы сохранены.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Пропущено: пароль для %1 не был введён</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&apos;%1&apos; is whole: every member passed its check.</source>
        <translation>«%1» цел: каждый элемент прошёл проверку.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Test</source>
        <translation>Проверка</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Damaged: %1</source>
        <translation>Повреждён: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test stopped.</source>
        <translation>Проверка остановлена.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not tested: no password was given for %1</source>
        <translation>Не проверено: пароль для %1 не был введён</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <location line="+7"/>
        <source>Cannot open the member</source>
        <translation>Не удаётся открыть элемент</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No private temporary folder could be made to open it in.</source>
        <translation>Не удалось создать личную временную папку, чтобы открыть его.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No application was found to open &apos;%1&apos; from %2.</source>
        <translation>Не найдено приложение, чтобы открыть «%1» из %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Extracting from %1…</source>
        <translation>Распаковка из %1…</translation>
    </message>
</context>
<context>
    <name>ok::ExtractionQueue</name>
    <message>
        <location filename="../app/jobs/extraction_queue.cpp" line="+73"/>
        <source>skipped: password not given</source>
        <translation>пропущен: пароль не введён</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of %2</source>
        <extracomment>Which archive of how many is extracting.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>• … and %n more</source>
        <translation>
            <numerusform>• … и ещё %n</numerusform>
            <numerusform>• … и ещё %n</numerusform>
            <numerusform>• … и ещё %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The extraction was stopped: %1 of %n archives were not extracted in full:</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>Распаковка остановлена: %1 из %n архива распакованы не полностью:</numerusform>
            <numerusform>Распаковка остановлена: %1 из %n архивов распакованы не полностью:</numerusform>
            <numerusform>Распаковка остановлена: %1 из %n архивов распакованы не полностью:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 of %n archives could not be extracted:
</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>Не удалось распаковать %1 из %n архива:
</numerusform>
            <numerusform>Не удалось распаковать %1 из %n архивов:
</numerusform>
            <numerusform>Не удалось распаковать %1 из %n архивов:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ok::MainWindow</name>
    <message>
        <location filename="../app/windows/main_window.cpp" line="+111"/>
        <source>Extract</source>
        <translation>Распаковать</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>All supported archives</source>
        <translation>Все поддерживаемые архивы</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parts of split archives</source>
        <translation>Части разделённых архивов</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Пропущено: пароль для %1 не был введён</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../app/windows/main_window_layout.cpp" line="+242"/>
        <source>Ready</source>
        <translation>Готово к работе</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Select archive</source>
        <translation>Выбрать архив</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select destination folder</source>
        <translation>Выбрать папку назначения</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <source>File not found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Archive not found:
%1</source>
        <translation>Архив не найден:
%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No archive</source>
        <translation>Нет архива</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select an archive file.</source>
        <translation>Выберите файл архива.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starting …</source>
        <translation>Запуск …</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stopped: %1 was not extracted in full</source>
        <translation>Остановлено: %1 распакован не полностью</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extraction stopped</source>
        <translation>Распаковка остановлена</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; was not extracted in full: the extraction was stopped when the window closed. The files written whole are kept.</source>
        <translation>«%1» распакован не полностью: распаковка остановлена при закрытии окна. Полностью записанные файлы сохранены.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done  →  %1</source>
        <translation>Готово  →  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extracted to:
%1</source>
        <translation>Распаковано в:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extraction error</source>
        <translation>Ошибка распаковки</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot open the folder</source>
        <translation>Не удаётся открыть папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager could be started to show the folder:
%1</source>
        <translation>Не удалось запустить файловый менеджер, чтобы показать папку:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Context menu registered</source>
        <translation>Контекстное меню зарегистрировано</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu installed for every archive format this program reads.</source>
        <translation>Меню правой кнопки установлено для всех форматов архивов, которые читает эта программа.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context menu removed</source>
        <translation>Контекстное меню удалено</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu entries removed.</source>
        <translation>Пункты меню правой кнопки удалены.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registry error</source>
        <translation>Ошибка реестра</translation>
    </message>
    <message>
        <location filename="../app/windows/main_window_layout.cpp" line="-216"/>
        <source>Extract to sub-folder  (same name as archive)</source>
        <translation>Распаковать во вложенную папку  (с именем архива)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract here  (same folder as archive)</source>
        <translation>Распаковать сюда  (в папку архива)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose custom folder</source>
        <translation>Выбрать свою папку</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Extraction settings</source>
        <translation>Параметры распаковки</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ARCHIVE</source>
        <translation>АРХИВ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select .szip  .zip  .7z  or  .rar  file</source>
        <translation>Выберите файл .szip  .zip  .7z  или  .rar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Browse or drag an archive here</source>
        <translation>Нажмите «Обзор» или перетащите архив сюда</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents…</source>
        <translation>Содержимое…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See what the archive holds and extract only some of it</source>
        <translation>Посмотреть, что содержит архив, и распаковать только часть</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DESTINATION</source>
        <translation>НАЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract to folder</source>
        <translation>Распаковать в папку</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-filled from archive name</source>
        <translation>Заполняется по имени архива</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Extraction progress</source>
        <translation>Ход распаковки</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Register right-click context menu  (.szip .zip .7z .rar)</source>
        <translation>Зарегистрировать контекстное меню правой кнопки  (.szip .zip .7z .rar)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Browse …</source>
        <translation>Обзор …</translation>
    </message>
</context>
<context>
    <name>ok::PasswordDialog</name>
    <message>
        <location filename="../app/windows/password_dialog.cpp" line="+20"/>
        <source>The password is wrong, or &apos;%1&apos; is damaged. Enter the password again to retry:</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>Пароль неверен, или «%1» повреждён. Введите пароль ещё раз, чтобы повторить:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password is wrong. Enter the password of &apos;%1&apos;:</source>
        <translation>Пароль неверен. Введите пароль для «%1»:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is password-protected. Enter its password:</source>
        <translation>«%1» защищён паролем. Введите его пароль:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password – %1</source>
        <translation>Пароль – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show characters</source>
        <translation>Показывать символы</translation>
    </message>
</context>
<context>
    <name>ok::ProgressAmounts</name>
    <message>
        <location filename="../app/jobs/progress_amounts.cpp" line="+20"/>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 h</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2</source>
        <extracomment>Sizes: how much of how much is done.</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1/s</source>
        <extracomment>A speed: a size each second.</extracomment>
        <translation>%1/с</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 left</source>
        <extracomment>%1 is a time (&quot;3 min 20 s&quot;).</extracomment>
        <translation>осталось %1</translation>
    </message>
</context>
<context>
    <name>ok::SilentProgressWindow</name>
    <message>
        <location filename="../app/windows/silent_progress_window.cpp" line="+76"/>
        <location line="+77"/>
        <source>%1 – Extracting …</source>
        <translation>%1 – Распаковка …</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Extraction progress</source>
        <translation>Ход распаковки</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Preparing …</source>
        <translation>Подготовка …</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Extracting  %1</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>Распаковка  %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+26"/>
        <source>Extraction error</source>
        <translation>Ошибка распаковки</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 – Done</source>
        <translation>%1 – Готово</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Extraction stopped</source>
        <translation>Распаковка остановлена</translation>
    </message>
</context>
</TS>
