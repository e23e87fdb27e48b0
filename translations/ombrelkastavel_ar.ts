<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/console/command_line.cpp" line="+33"/>
        <source>usage: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</source>
        <extracomment>The options and their placeholders stay as they are.</extracomment>
        <translation>الاستخدام: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the command line.</extracomment>
        <translation>%1: خطأ: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The following argument was not expected: %1</source>
        <translation>لم يكن هذا المعامل متوقعًا: %1</translation>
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
        <translation>يستخرج الأرشيفات، أو يفتح بلا خيارات النافذة التي تفعل ذلك.

  ARCHIVE                 فتح النافذة مع اختيار هذا الأرشيف
  --extract-here ARCHIVE  الاستخراج إلى المجلد الذي يحوي الأرشيف
  --extract-to ARCHIVE    الاستخراج إلى مجلد فرعي باسم الأرشيف
  --on-conflict=WHAT      مع --extract-here أو --extract-to: ما يُفعل بعنصر
                          مكانه مشغول: ask أو replace أو skip أو keep-both
                          (الجديد باسم &apos;الاسم (2).ext&apos;)؛ افتراضيًا السؤال في
                          نافذة، أو التخطي حيث لا يمكن عرض نافذة. يبقى الملف
                          الذي يحوي بايتات العنصر نفسها.
  --test ARCHIVE...       فحص كل عنصر في كل أرشيف دون كتابة أي شيء
  --list ARCHIVE          سرد عناصر أرشيف
  --contents ARCHIVE      عرض محتوى أرشيف في نافذة لاستخراج جزء منه
  --help                  عرض هذا النص
  --version               عرض إصدار البرنامج

حالة الخروج: 0 عند إنجاز كل شيء؛ 1 عندما لا يكون أرشيف مسمى ملفًا؛ 2 لسطر أوامر
لا يسمح به هذا النص؛ 3 عندما يكون أرشيف تالفًا أو غير مقروء، أو فشل استخراجه أو
أُوقف.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(UnRAR-license.txt, beside the program).
</source>
        <translation>تُقرأ أرشيفات RAR بمكتبة UnRAR من RARLAB، وفق ترخيصها الخاص
(UnRAR-license.txt، بجوار البرنامج).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).
</source>
        <translation>تُقرأ أرشيفات RAR بمكتبة UnRAR من RARLAB، وفق ترخيصها الخاص
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt في الحزمة).
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>--on-conflict takes ask, replace, skip or keep-both</source>
        <translation>يأخذ --on-conflict إحدى القيم ask أو replace أو skip أو keep-both</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--on-conflict goes with --extract-here or --extract-to</source>
        <translation>يُستخدم --on-conflict مع --extract-here أو --extract-to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--help and --version go alone</source>
        <translation>يُستخدم --help و--version منفردين</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--test, --list, --contents and the extraction options exclude each other</source>
        <translation>الخيارات --test و--list و--contents وخيارات الاستخراج لا تجتمع</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <location filename="../app/console/common_words.h" line="+11"/>
        <source>Archive file not found.</source>
        <translation>لم يُعثر على ملف الأرشيف.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No archive was named: give the archive to extract after the option.</source>
        <translation>لم يُسمَّ أي أرشيف: اذكر الأرشيف المراد استخراجه بعد الخيار.</translation>
    </message>
    <message>
        <location filename="../app/console/console_password.cpp" line="+66"/>
        <source>The password is wrong, or %1 is damaged.</source>
        <extracomment>%1 is the archive&apos;s name in quotes.</extracomment>
        <translation>كلمة المرور خاطئة، أو %1 تالف.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is wrong.</source>
        <translation>كلمة المرور خاطئة.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password for %1: </source>
        <translation>كلمة مرور %1: </translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/write_desktop_entry.cpp" line="+19"/>
        <source>Archive Extractor</source>
        <translation>مستخرج الأرشيفات</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract ZIP, 7z, RAR, tar and other archives</source>
        <translation>استخراج أرشيفات ZIP و7z وRAR وtar وغيرها</translation>
    </message>
</context>
<context>
    <name>Disk</name>
    <message>
        <location filename="../extract/common/system_words.cpp" line="+17"/>
        <source>the disk is full.</source>
        <translation>القرص ممتلئ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk space allowed to you is used up.</source>
        <translation>نفدت المساحة المخصصة لك على القرص.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>you have no permission to write there.</source>
        <translation>ليس لديك إذن بالكتابة هناك.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk can only be read.</source>
        <translation>القرص للقراءة فقط.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long for this disk.</source>
        <translation>الاسم طويل جدًا على هذا القرص.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported a fault.</source>
        <translation>أبلغ القرص عن عطل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder of that name is in the way.</source>
        <translation>مجلد بهذا الاسم يعترض الطريق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something of that name is in the way.</source>
        <translation>شيء بهذا الاسم يعترض الطريق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file stands where a folder on its way should be.</source>
        <translation>يوجد ملف حيث يجب أن يكون مجلد في الطريق.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder on its way is missing, or the name is too long for this disk.</source>
        <translation>مجلد في الطريق مفقود، أو الاسم طويل جدًا على هذا القرص.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name is not one this disk takes.</source>
        <translation>هذا القرص لا يقبل هذا الاسم.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a link on its way leads round in a circle.</source>
        <translation>ارتباط في الطريق يدور في حلقة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk takes no more names for that file.</source>
        <translation>لا يقبل القرص أسماء أخرى لهذا الملف.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for this disk.</source>
        <translation>الملف كبير جدًا على هذا القرص.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is in use.</source>
        <translation>إنه قيد الاستخدام.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open.</source>
        <translation>ملفات مفتوحة كثيرة جدًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is not enough memory.</source>
        <translation>الذاكرة غير كافية.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be moved across disks.</source>
        <translation>لا يمكن نقله بين الأقراص.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system refused it.</source>
        <translation>رفض النظام ذلك.</translation>
    </message>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="+30"/>
        <location line="+212"/>
        <source>Cannot create the file %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>تعذر إنشاء الملف %1: %2</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>تعذر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create the folder for %1: %2</source>
        <translation>تعذر إنشاء المجلد الخاص بـ %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the link %1: %2</source>
        <translation>تعذر إنشاء الارتباط %1: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+114"/>
        <source>Cannot write %1: %2</source>
        <translation>تعذرت كتابة %1: %2</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Cannot create the destination folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>تعذر إنشاء مجلد الوجهة &apos;%1&apos;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+156"/>
        <source>There is not enough free space to extract %1: it needs %2, and %3 are free.</source>
        <comment>There is not enough free space to extract %1: it needs %2, and %3 is free.</comment>
        <extracomment>%1 is the member&apos;s name in quotes, %2 the size it needs, %3 the size free.</extracomment>
        <translation>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
            <numerusform>لا توجد مساحة حرة كافية لاستخراج %1: يحتاج إلى %2، والمتاح %3.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/writing/same_bytes_check.cpp" line="+49"/>
        <source>Cannot read the file %1 that stands in the member&apos;s place.</source>
        <translation>تعذرت قراءة الملف %1 الموجود في مكان العنصر.</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../extract/api/archive_handler.cpp" line="+35"/>
        <source>Unsupported archive format: &apos;%1&apos;
Supported: %2</source>
        <extracomment>%1 is the file&apos;s extension; %2 lists every extension this program reads.</extracomment>
        <translation>صيغة أرشيف غير مدعومة: &apos;%1&apos;
المدعوم: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>This build of the program reads no %1 (its reader is missing).</source>
        <extracomment>%1 is the name of a kind of archive (&quot;7z archive&quot;).</extracomment>
        <translation>هذا الإصدار من البرنامج لا يقرأ أي %1 (قارئه مفقود).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The archive ends early: its part %1 is missing.</source>
        <translation>ينتهي الأرشيف مبكرًا: جزؤه %1 مفقود.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/decoded_stream.cpp" line="+113"/>
        <source>The archive is damaged: its compressed data cannot be decoded.</source>
        <translation>الأرشيف تالف: تعذر فك ترميز بياناته المضغوطة.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/memory_limit.cpp" line="+56"/>
        <source>The archive needs %1 of memory to be decompressed, more than the %2 this computer allows for it.</source>
        <extracomment>%1 and %2 are sizes.</extracomment>
        <translation>يحتاج الأرشيف إلى %1 من الذاكرة لفك ضغطه، أكثر من %2 التي يسمح بها هذا الحاسوب.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/stream_decoders.cpp" line="+36"/>
        <source>The archive is damaged: %1.</source>
        <extracomment>%1 says what of the archive is damaged.</extracomment>
        <translation>الأرشيف تالف: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>a gzip header is missing</source>
        <translation>ترويسة gzip مفقودة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip data uses an unknown method</source>
        <translation>بيانات gzip تستخدم طريقة غير معروفة</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+86"/>
        <location line="+79"/>
        <location line="+82"/>
        <location line="+27"/>
        <location line="+33"/>
        <source>There is not enough memory to decompress the archive.</source>
        <translation>الذاكرة غير كافية لفك ضغط الأرشيف.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>its gzip data cannot be decoded</source>
        <translation>تعذر فك ترميز بيانات gzip</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its gzip checksum does not match</source>
        <translation>المجموع الاختباري لـ gzip غير مطابق</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip size does not match</source>
        <translation>حجم gzip غير مطابق</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>its %1 data cannot be decoded (or its checksum does not match)</source>
        <extracomment>%1 names a compression (xz, LZMA).</extracomment>
        <translation>تعذر فك ترميز بيانات %1 (أو مجموعها الاختباري غير مطابق)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1 data cannot be decoded</source>
        <translation>تعذر فك ترميز بيانات %1</translation>
    </message>
    <message>
        <location line="+230"/>
        <location line="+19"/>
        <source>its Zstandard data cannot be decoded</source>
        <translation>تعذر فك ترميز بيانات Zstandard</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+106"/>
        <source>Refused to extract %1: %2.</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it was refused.</extracomment>
        <translation>رُفض استخراج %1: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing %1 failed: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why its test failed.</extracomment>
        <translation>فشل اختبار %1: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="+529"/>
        <source>The extraction was stopped.</source>
        <translation>أُوقف الاستخراج.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot extract %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it failed.</extracomment>
        <translation>تعذر استخراج %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is written outside the destination folder.</source>
        <translation>لا يُكتب شيء خارج مجلد الوجهة.</translation>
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
        <translation>تعذرت قراءة الأرشيف: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The archive is damaged after %1: %2</source>
        <extracomment>%1 is the last member read whole, in quotes; %2 says what is wrong.</extracomment>
        <translation>الأرشيف تالف بعد %1: %2</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+119"/>
        <source>the data is damaged (its checksum does not match).</source>
        <translation>البيانات تالفة (مجموعها الاختباري غير مطابق).</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>wrong password or damaged data.</source>
        <translation>كلمة مرور خاطئة أو بيانات تالفة.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+15"/>
        <source>the archive ends before its data does: the file is incomplete.</source>
        <translation>ينتهي الأرشيف قبل بياناته: الملف غير مكتمل.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+6"/>
        <source>The archive ends before its data does: the file is incomplete.</source>
        <translation>ينتهي الأرشيف قبل بياناته: الملف غير مكتمل.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the archive ends before its data does (its last %1 are missing).</source>
        <translation>ينتهي الأرشيف قبل بياناته (آخر %1 مفقودة).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive ends before its data does (%1 of its %2 are there).</source>
        <extracomment>%1 and %2 are sizes: what of the member is there, of its whole size.</extracomment>
        <translation>ينتهي الأرشيف قبل بياناته (الموجود %1 من %2).</translation>
    </message>
    <message>
        <location filename="../extract/common/failure_words.cpp" line="+15"/>
        <source>There is not enough memory to go on.</source>
        <translation>الذاكرة غير كافية للمتابعة.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files cannot be written: %1</source>
        <translation>تعذرت كتابة الملفات: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Something went wrong that this program cannot tell in words.</source>
        <translation>حدث خطأ لا يستطيع هذا البرنامج وصفه بالكلمات.</translation>
    </message>
    <message>
        <location filename="../extract/common/passwords.cpp" line="+72"/>
        <source>The archive is password-protected, and no password was given.</source>
        <translation>الأرشيف محمي بكلمة مرور، ولم تُعطَ كلمة مرور.</translation>
    </message>
    <message>
        <location filename="../extract/input/random_access_file.cpp" line="+80"/>
        <source>you are not allowed to read it.</source>
        <translation>ليس لديك إذن بقراءته.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not there.</source>
        <translation>إنه غير موجود.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system refused to open it.</source>
        <translation>رفض النظام فتحه.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open the archive %1: %2</source>
        <translation>تعذر فتح الأرشيف %1: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Cannot read the archive: it changed while it was read.</source>
        <translation>تعذرت قراءة الأرشيف: تغيّر أثناء قراءته.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Cannot read the archive.</source>
        <translation>تعذرت قراءة الأرشيف.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot read the archive: the disk reported a fault.</source>
        <translation>تعذرت قراءة الأرشيف: أبلغ القرص عن عطل.</translation>
    </message>
    <message>
        <location filename="../extract/input/split_sets.cpp" line="+24"/>
        <source>The archive is split into parts, and its part %1 is missing.</source>
        <translation>الأرشيف مقسم إلى أجزاء، وجزؤه %1 مفقود.</translation>
    </message>
    <message>
        <location filename="../extract/loop/extraction_loop.cpp" line="+49"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+24"/>
        <source>the archive is damaged.</source>
        <translation>الأرشيف تالف.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+34"/>
        <location line="+1"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-14"/>
        <source>it is password-protected.</source>
        <translation>إنه محمي بكلمة مرور.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Complete</source>
        <translation>اكتمل</translation>
    </message>
    <message numerus="yes">
        <location filename="../extract/loop/member_failures.cpp" line="+37"/>
        <source>Not every member passed the test: %1 of %n members failed.</source>
        <comment>Not every member passed the test: %1 of %n member failed.</comment>
        <extracomment>%1 is how many members failed, %n how many the archive has.</extracomment>
        <translation>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من %n عنصر.</numerusform>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من عنصر واحد.</numerusform>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من عنصرين.</numerusform>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من %n عناصر.</numerusform>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من %n عنصرًا.</numerusform>
            <numerusform>لم تجتز كل العناصر الاختبار: فشل %1 من %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Not every member could be extracted: %1 of %n members failed.</source>
        <comment>Not every member could be extracted: %1 of %n member failed.</comment>
        <translation>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من %n عنصر.</numerusform>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من عنصر واحد.</numerusform>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من عنصرين.</numerusform>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من %n عناصر.</numerusform>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من %n عنصرًا.</numerusform>
            <numerusform>تعذر استخراج كل العناصر: فشل %1 من %n عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>… and %n members besides.</source>
        <comment>… and %n member besides.</comment>
        <translation>
            <numerusform>… و%n عنصر غيرها.</numerusform>
            <numerusform>… وعنصر واحد غيرها.</numerusform>
            <numerusform>… وعنصران غيرها.</numerusform>
            <numerusform>… و%n عناصر غيرها.</numerusform>
            <numerusform>… و%n عنصرًا غيرها.</numerusform>
            <numerusform>… و%n عنصر غيرها.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/loop/picked_source.cpp" line="+21"/>
        <source>Nothing was extracted: no member of the archive matches what was picked.</source>
        <translation>لم يُستخرج شيء: لا يطابق أي عنصر في الأرشيف ما اختير.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_headers.cpp" line="+20"/>
        <source>The archive cannot be read: its headers are damaged.</source>
        <translation>تعذرت قراءة الأرشيف: ترويساته تالفة.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_set.cpp" line="+31"/>
        <source>The archive cannot be read: the cabinets of its set do not fit together.</source>
        <translation>تعذرت قراءة الأرشيف: ملفات CAB في مجموعته لا تتوافق.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive cannot be read: its set of cabinets is larger than this program&apos;s cabinet reader takes (4 GB, 65,535 files).</source>
        <translation>تعذرت قراءة الأرشيف: مجموعة ملفات CAB أكبر مما يقبله قارئ CAB في هذا البرنامج (4 غيغابايت، 65,535 ملفًا).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The archive is a set of cabinets, and its cabinet %1 is missing.</source>
        <translation>الأرشيف مجموعة ملفات CAB، وملف CAB %1 منها مفقود.</translation>
    </message>
    <message>
        <location filename="../extract/readers/chm/chm_source.cpp" line="+29"/>
        <source>The archive is not a compiled help file, or it is damaged.</source>
        <translation>الأرشيف ليس ملف تعليمات مترجمًا، أو أنه تالف.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>its data is damaged, or the help file ends before it does.</source>
        <translation>بياناته تالفة، أو ينتهي ملف التعليمات قبلها.</translation>
    </message>
    <message>
        <location filename="../extract/readers/deb/deb_source.cpp" line="+36"/>
        <source>The archive is not a Debian package, or it is damaged.</source>
        <translation>الأرشيف ليس حزمة Debian، أو أنه تالف.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_source.cpp" line="+38"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-2"/>
        <source>the archive is cut short or damaged.</source>
        <translation>الأرشيف مقطوع أو تالف.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive ends early, after %1: the file is incomplete.</source>
        <translation>ينتهي الأرشيف مبكرًا بعد %1: الملف غير مكتمل.</translation>
    </message>
    <message>
        <location line="+318"/>
        <source>Out of memory while opening the archive.</source>
        <translation>نفدت الذاكرة أثناء فتح الأرشيف.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The file is not compressed in any way this program reads.</source>
        <translation>الملف ليس مضغوطًا بأي طريقة يقرؤها هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is password-protected and cannot be extracted.</source>
        <translation>الأرشيف محمي بكلمة مرور ولا يمكن استخراجه.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its link target cannot be read.</source>
        <translation>تعذرت قراءة هدف ارتباطه.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is damaged: a member&apos;s name cannot be read.</source>
        <translation>الأرشيف تالف: تعذرت قراءة اسم عنصر.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+3"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-32"/>
        <source>there is not enough memory to read it.</source>
        <translation>الذاكرة غير كافية لقراءته.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it needs a larger dictionary than this program&apos;s RAR reader takes.</source>
        <translation>يحتاج إلى قاموس أكبر مما يقبله قارئ RAR في هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+4"/>
        <source>it is stored in a way this program cannot read.</source>
        <translation>إنه مخزن بطريقة لا يستطيع هذا البرنامج قراءتها.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>ليس أرشيفًا من النوع الذي يدل عليه اسمه، أو أنه تالف.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the data is damaged.</source>
        <translation>البيانات تالفة.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refused to extract a member whose name holds a NUL character: the name would be cut short there, and another file than the one stored would be written.</source>
        <translation>رُفض استخراج عنصر يحوي اسمه محرف NUL: سيُقطع الاسم عنده، ويُكتب ملف غير المخزن.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive lists more than 2,000,000 members, more than any real archive holds; it is not read.</source>
        <translation>يسرد الأرشيف أكثر من 2,000,000 عنصر، أكثر مما يحويه أي أرشيف حقيقي؛ لن يُقرأ.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disc image lists more than 500,000 files and folders, more than can be read within its memory bound.</source>
        <translation>تسرد صورة القرص أكثر من 500,000 ملف ومجلد، أكثر مما يمكن قراءته ضمن حد ذاكرتها.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/seven_zip_lanes.cpp" line="+81"/>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="+201"/>
        <source>The archive is cut short.</source>
        <translation>الأرشيف مقطوع.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/compound_file.cpp" line="+28"/>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+30"/>
        <location filename="../extract/readers/msi/msi_tables.cpp" line="+31"/>
        <source>The archive is not a Windows Installer package, or it is damaged.</source>
        <translation>الأرشيف ليست حزمة Windows Installer، أو أنه تالف.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+127"/>
        <source>The package&apos;s cabinet %1 is missing from it: the package is damaged.</source>
        <translation>ملف CAB %1 مفقود من الحزمة: الحزمة تالفة.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The package&apos;s files are in the cabinet %1, which is not beside it.</source>
        <translation>ملفات الحزمة في ملف CAB %1، وهو ليس بجوارها.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/rar_volumes.cpp" line="+65"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is split into volumes, and its volume %1 is missing.</source>
        <translation>الأرشيف مقسم إلى مجلدات أقراص، ومجلده %1 مفقود.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_members.cpp" line="+114"/>
        <source>it was compressed with a dictionary of %1 MiB, more than the 1024 MiB this program allows.</source>
        <extracomment>%1 is the dictionary&apos;s size; &quot;MiB&quot; as sizes are written elsewhere.</extracomment>
        <translation>ضُغط بقاموس حجمه %1 ميبيبايت، أكبر من 1024 ميبيبايت التي يسمح بها هذا البرنامج.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-353"/>
        <source>the archive changed.</source>
        <translation>تغيّر الأرشيف.</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>its link target is too long.</source>
        <translation>هدف ارتباطه طويل جدًا.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the password is wrong.</source>
        <translation>كلمة المرور خاطئة.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-18"/>
        <source>the archive cannot be opened.</source>
        <translation>تعذر فتح الأرشيف.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its volume %1 is missing.</source>
        <translation>مجلده %1 مفقود.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The archive cannot be read: it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>تعذرت قراءة الأرشيف: ليس أرشيفًا من النوع الذي يدل عليه اسمه، أو أنه تالف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its headers are damaged.</source>
        <translation>ترويساته تالفة.</translation>
    </message>
    <message>
        <location filename="../extract/readers/squashfs/squashfs_image.cpp" line="+36"/>
        <source>The archive is not a SquashFS image, or it is damaged.</source>
        <translation>الأرشيف ليس صورة SquashFS، أو أنه تالف.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The SquashFS image is compressed in a way this program does not read.</source>
        <translation>صورة SquashFS مضغوطة بطريقة لا يقرؤها هذا البرنامج.</translation>
    </message>
    <message>
        <location filename="../extract/readers/szip/szip_source.cpp" line="+32"/>
        <source>The archive is cut short: it ends inside %1.</source>
        <extracomment>%1 says which field, as &quot;the name of entry 3&quot;.</extracomment>
        <translation>الأرشيف مقطوع: ينتهي داخل %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name length of entry %1</source>
        <translation>طول اسم المُدخل %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of entry %1 is %2 bytes long; no file name can be that long.</source>
        <translation>اسم المُدخل %1 طوله %2 بايت؛ لا يمكن لاسم ملف أن يكون بهذا الطول.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the name of entry %1</source>
        <translation>اسم المُدخل %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of entry %1 is not valid UTF-8.</source>
        <translation>اسم المُدخل %1 ليس UTF-8 صالحًا.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data size of %1</source>
        <translation>حجم بيانات %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not a valid SZIP file.</source>
        <translation>ليس ملف SZIP صالحًا.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the entry count</source>
        <translation>عدد المُدخلات</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="-164"/>
        <source>the data is damaged (its authentication code does not match).</source>
        <translation>البيانات تالفة (رمز المصادقة غير مطابق).</translation>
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
        <translation>الأرشيف مقطوع.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+48"/>
        <location line="+66"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="-43"/>
        <source>the compressed data is damaged.</source>
        <translation>البيانات المضغوطة تالفة.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>out of memory.</source>
        <translation>نفدت الذاكرة.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+61"/>
        <source>it holds more data than its stated size.</source>
        <translation>يحوي بيانات أكثر من حجمه المعلن.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="-97"/>
        <source>The archive&apos;s members overlap: several of them point at the same stored data, as in an archive made to fill the disk (a &quot;ZIP bomb&quot;). Nothing was extracted.</source>
        <translation>عناصر الأرشيف متداخلة: عدة عناصر تشير إلى البيانات المخزنة نفسها، كما في أرشيف مصنوع لملء القرص (&quot;قنبلة ZIP&quot;). لم يُستخرج شيء.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its local header is damaged.</source>
        <translation>ترويسته المحلية تالفة.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory_amendments.cpp" line="+71"/>
        <source>it is encrypted with PKWARE&apos;s strong encryption, which this program cannot decrypt.</source>
        <translation>إنه مشفر بالتشفير القوي من PKWARE، الذي لا يستطيع هذا البرنامج فك تشفيره.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../extract/formats/formats.h" line="+28"/>
        <source>SZIP archive</source>
        <translation>أرشيف SZIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZIP archive</source>
        <translation>أرشيف ZIP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZIP-based package</source>
        <translation>حزمة مبنية على ZIP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7-Zip archive</source>
        <translation>أرشيف 7-Zip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAR archive</source>
        <translation>أرشيف RAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive</source>
        <translation>أرشيف tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (gzip)</source>
        <translation>أرشيف tar (gzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (bzip2)</source>
        <translation>أرشيف tar (bzip2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (xz)</source>
        <translation>أرشيف tar (xz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (Zstandard)</source>
        <translation>أرشيف tar (Zstandard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZ4)</source>
        <translation>أرشيف tar (LZ4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZMA)</source>
        <translation>أرشيف tar (LZMA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (lzip)</source>
        <translation>أرشيف tar (lzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (compress)</source>
        <translation>أرشيف tar (compress)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZO)</source>
        <translation>أرشيف tar (LZO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk image (ISO 9660)</source>
        <translation>صورة قرص (ISO 9660)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows cabinet</source>
        <translation>ملف CAB لنظام Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LHA archive</source>
        <translation>أرشيف LHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpio archive</source>
        <translation>أرشيف cpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XAR archive</source>
        <translation>أرشيف XAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RPM package</source>
        <translation>حزمة RPM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debian package</source>
        <translation>حزمة Debian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ar archive (static library)</source>
        <translation>أرشيف ar (مكتبة ساكنة)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiled help file</source>
        <translation>ملف تعليمات مترجم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows Installer package</source>
        <translation>حزمة Windows Installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SquashFS image</source>
        <translation>صورة SquashFS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gzip file</source>
        <translation>ملف gzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bzip2 file</source>
        <translation>ملف bzip2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xz file</source>
        <translation>ملف xz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zstandard file</source>
        <translation>ملف Zstandard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZ4 file</source>
        <translation>ملف LZ4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZMA file</source>
        <translation>ملف LZMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lzip file</source>
        <translation>ملف lzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compress file</source>
        <translation>ملف compress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LZO file</source>
        <translation>ملف LZO</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="-143"/>
        <source>the folder %1 on its way is a link</source>
        <translation>المجلد %1 في طريقه ارتباط</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the link %1 would then lead outside the destination folder, so it was removed</source>
        <translation>كان الارتباط %1 سيقود عندئذ إلى خارج مجلد الوجهة، لذا أُزيل</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>it links to %1, which leads through the link %2</source>
        <translation>يشير إلى %1، الذي يمر عبر الارتباط %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file it links to, %1, was not extracted before it.</source>
        <translation>الملف الذي يشير إليه، %1، لم يُستخرج قبله.</translation>
    </message>
    <message>
        <location filename="../extract/writing/link_guard.cpp" line="+86"/>
        <source>the archive&apos;s links lead through one another too often to be checked</source>
        <translation>ارتباطات الأرشيف تمر ببعضها مرات كثيرة جدًا لا يمكن معها فحصها</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it leads out of the destination folder through the links on its way</source>
        <translation>يقود إلى خارج مجلد الوجهة عبر الارتباطات في طريقه</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it leads through the link %1, which points outside the destination folder</source>
        <translation>يمر عبر الارتباط %1 الذي يشير إلى خارج مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it leads through too many links</source>
        <translation>يمر عبر ارتباطات كثيرة جدًا</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the link %1 would lead outside the destination folder through it</source>
        <translation>كان الارتباط %1 سيقود عبره إلى خارج مجلد الوجهة</translation>
    </message>
    <message>
        <location filename="../extract/writing/path_gate.cpp" line="+46"/>
        <location line="+39"/>
        <source>it contains &apos;:&apos;, which Windows reads as a data stream</source>
        <translation>يحوي &apos;:&apos; التي يقرؤها Windows كتدفق بيانات</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>it contains a character that Windows does not allow in file names</source>
        <translation>يحوي محرفًا لا يسمح به Windows في أسماء الملفات</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a reserved device name on Windows</source>
        <translation>%1 اسم جهاز محجوز في Windows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name ending in a dot or a blank would be renamed by Windows</source>
        <translation>سيعيد Windows تسمية اسم ينتهي بنقطة أو فراغ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the name is empty</source>
        <translation>الاسم فارغ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device path</source>
        <translation>إنه مسار جهاز</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a network path</source>
        <translation>إنه مسار شبكة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is an absolute path</source>
        <translation>إنه مسار مطلق</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it names a drive</source>
        <translation>يسمي محركًا</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it contains a NUL character</source>
        <translation>يحوي محرف NUL</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it climbs out of the destination folder (&apos;..&apos;)</source>
        <translation>يخرج من مجلد الوجهة (&apos;..&apos;)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it names no file</source>
        <translation>لا يسمي أي ملف</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it links to %1 (%2)</source>
        <extracomment>%1 is where the link leads, in quotes; %2 why that is refused.</extracomment>
        <translation>يشير إلى %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../shell/context_menu.cpp" line="+160"/>
        <source>Thunar shows the change once it is started again: close its windows, or run &quot;thunar -q&quot;.</source>
        <translation>يعرض Thunar التغيير بعد إعادة تشغيله: أغلق نوافذه، أو شغّل &quot;thunar -q&quot;.</translation>
    </message>
    <message>
        <location filename="../shell/context_menu.h" line="+38"/>
        <source>Open with %1</source>
        <translation>فتح باستخدام %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract here</source>
        <translation>استخراج هنا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract to folder</source>
        <translation>استخراج إلى مجلد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show contents</source>
        <translation>عرض المحتوى</translation>
    </message>
    <message>
        <location filename="../shell/file_change_set.cpp" line="+25"/>
        <source>Cannot create the folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is a path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>تعذر إنشاء المجلد &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>تعذرت كتابة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot remove &apos;%1&apos;: %2</source>
        <translation>تعذرت إزالة &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../shell/file_manager_entries.cpp" line="+235"/>
        <source>Cannot read &apos;%1&apos;.</source>
        <translation>تعذرت قراءة &apos;%1&apos;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not well-formed XML (%2), so it was left as it is and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 where it breaks.</extracomment>
        <translation>&apos;%1&apos; ليس XML سليم البنية (%2)، لذا تُرك كما هو ولم يُغيَّر شيء.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; is a link to a file that is not there, so it was left as it is and nothing was changed.</source>
        <translation>&apos;%1&apos; ارتباط إلى ملف غير موجود، لذا تُرك كما هو ولم يُغيَّر شيء.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot change &apos;%1&apos;: %2; it was left as it is and nothing was changed.</source>
        <translation>تعذر تغيير &apos;%1&apos;: %2؛ تُرك كما هو ولم يُغيَّر شيء.</translation>
    </message>
    <message>
        <location filename="../shell/thunar_actions.cpp" line="+139"/>
        <source>uca.xml is not well-formed XML (%1)</source>
        <translation>uca.xml ليس XML سليم البنية (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the changed uca.xml would not be well-formed XML (%1)</source>
        <translation>لن يكون uca.xml المعدَّل XML سليم البنية (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it cannot be read as XML</source>
        <translation>تعذرت قراءته بصفته XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it breaks at line %1</source>
        <translation>ينكسر عند السطر %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>عنصره الجذر ليس &lt;actions&gt;</translation>
    </message>
    <message>
        <location filename="../shell/win_registry.cpp" line="+34"/>
        <source>Cannot set a value of &apos;%1&apos;</source>
        <translation>تعذر تعيين قيمة لـ &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open or create &apos;%1&apos;</source>
        <translation>تعذر فتح &apos;%1&apos; أو إنشاؤه</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Cannot open &apos;%1&apos;</source>
        <translation>تعذر فتح &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot delete &apos;%1&apos;</source>
        <translation>تعذر حذف &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read &apos;%1&apos;</source>
        <translation>تعذرت قراءة &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Sizes</name>
    <message numerus="yes">
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايتات</numerusform>
            <numerusform>%n بايت</numerusform>
            <numerusform>%n بايت</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KiB</source>
        <translation>%1 كيبيبايت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 MiB</source>
        <translation>%1 ميبيبايت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 GiB</source>
        <translation>%1 جيبيبايت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 TiB</source>
        <translation>%1 تيبيبايت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 PiB</source>
        <translation>%1 بيبيبايت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 EiB</source>
        <translation>%1 إكسبيبايت</translation>
    </message>
</context>
<context>
    <name>ok::ConflictDialog</name>
    <message>
        <location filename="../app/windows/conflict_dialog.cpp" line="+30"/>
        <source>The archive&apos;s folder %1 cannot be made: a file of that name is in the destination folder.</source>
        <extracomment>%1 is the member&apos;s name in quotes.</extracomment>
        <translation>تعذر إنشاء مجلد الأرشيف %1: يوجد ملف بهذا الاسم في مجلد الوجهة.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A folder named %1 is where the archive&apos;s file goes. A folder is never replaced.</source>
        <translation>يوجد مجلد باسم %1 حيث يذهب ملف الأرشيف. لا يُستبدل المجلد أبدًا.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A link named %1 is already in the destination folder.</source>
        <translation>يوجد ارتباط باسم %1 في مجلد الوجهة بالفعل.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is already in the destination folder, the same size but with other contents.</source>
        <translation>%1 موجود في مجلد الوجهة بالفعل، بالحجم نفسه لكن بمحتوى مختلف.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the destination folder.</source>
        <translation>%1 موجود في مجلد الوجهة بالفعل.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>modified %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>عُدّل في %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (newer)</source>
        <translation>عُدّل في %1 (أحدث)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (older)</source>
        <translation>عُدّل في %1 (أقدم)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>, </source>
        <extracomment>Between the size and the time.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Already there – %1</source>
        <translation>موجود بالفعل – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the folder:</source>
        <translation>في المجلد:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the archive:</source>
        <translation>من الأرشيف:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do the same for the rest of this archive</source>
        <translation>افعل الشيء نفسه لبقية هذا الأرشيف</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>الاحتفاظ بكليهما</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the archive&apos;s one in its place</source>
        <translation>وضع ملف الأرشيف مكانه</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder is never replaced</source>
        <translation>لا يُستبدل المجلد أبدًا</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract the archive&apos;s one beside it, under a new name</source>
        <translation>استخراج ملف الأرشيف بجواره باسم جديد</translation>
    </message>
</context>
<context>
    <name>ok::ContentsModel</name>
    <message>
        <location filename="../app/windows/contents_model.cpp" line="+85"/>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packed</source>
        <translation>المضغوط</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified</source>
        <translation>التعديل</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Link → %1</source>
        <translation>ارتباط ← %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard link → %1</source>
        <translation>ارتباط صلب ← %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special file</source>
        <translation>ملف خاص</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password-protected</source>
        <translation>محمي بكلمة مرور</translation>
    </message>
</context>
<context>
    <name>ok::ContentsWindow</name>
    <message>
        <location filename="../app/windows/contents_window.cpp" line="+120"/>
        <location line="+2"/>
        <source>Filter by name</source>
        <translation>تصفية حسب الاسم</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Extract…</source>
        <translation>ا&amp;ستخراج…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract the selected members (all of them when none is selected)</source>
        <translation>استخراج العناصر المحددة (كلها إن لم يُحدد شيء)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Test</source>
        <translation>ا&amp;ختبار</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every member of the archive, writing nothing</source>
        <translation>فحص كل عنصر في الأرشيف دون كتابة أي شيء</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive contents</source>
        <translation>محتوى الأرشيف</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folders and files the archive holds, with their sizes and times</source>
        <translation>المجلدات والملفات التي يحويها الأرشيف، بأحجامها وأوقاتها</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Progress</source>
        <translation>التقدم</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+272"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>%1 member · %2</source>
        <extracomment>%1 is the count of members, %2 their total size.</extracomment>
        <translation>عنصر واحد (%1) · %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%1 members · %2</source>
        <translation>
            <numerusform>%1 عنصر · %2</numerusform>
            <numerusform>%1 عنصر · %2</numerusform>
            <numerusform>%1 عنصران · %2</numerusform>
            <numerusform>%1 عناصر · %2</numerusform>
            <numerusform>%1 عنصرًا · %2</numerusform>
            <numerusform>%1 عنصر · %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Reading the archive…</source>
        <translation>جارٍ قراءة الأرشيف…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot show the contents</source>
        <translation>تعذر عرض المحتوى</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · reading stopped</source>
        <translation>%1 · أُوقفت القراءة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not shown: no password was given for %1</source>
        <translation>لم يُعرض: لم تُعطَ كلمة مرور لـ %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading the archive… %1 member</source>
        <translation>جارٍ قراءة الأرشيف… %1 عنصر</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Reading the archive… %1 members</source>
        <translation>
            <numerusform>جارٍ قراءة الأرشيف… %1 عنصر</numerusform>
            <numerusform>جارٍ قراءة الأرشيف… %1 عنصر</numerusform>
            <numerusform>جارٍ قراءة الأرشيف… %1 عنصران</numerusform>
            <numerusform>جارٍ قراءة الأرشيف… %1 عناصر</numerusform>
            <numerusform>جارٍ قراءة الأرشيف… %1 عنصرًا</numerusform>
            <numerusform>جارٍ قراءة الأرشيف… %1 عنصر</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Nothing matches the filter: there is nothing to extract.</source>
        <translation>لا شيء يطابق عامل التصفية: لا شيء لاستخراجه.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extract to</source>
        <translation>استخراج إلى</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done  →  %1</source>
        <translation>تم  ←  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <location line="+34"/>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+100"/>
        <source>Extraction error</source>
        <translation>خطأ في الاستخراج</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Stopped: the members written whole are kept.</source>
        <translation>أُوقف: تُحفظ العناصر المكتوبة كاملة.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: no password was given for %1</source>
        <translation>تُخطي: لم تُعطَ كلمة مرور لـ %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&apos;%1&apos; is whole: every member passed its check.</source>
        <translation>&apos;%1&apos; سليم: اجتاز كل عنصر فحصه.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Damaged: %1</source>
        <translation>تالف: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test stopped.</source>
        <translation>أُوقف الاختبار.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not tested: no password was given for %1</source>
        <translation>لم يُختبر: لم تُعطَ كلمة مرور لـ %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <location line="+7"/>
        <source>Cannot open the member</source>
        <translation>تعذر فتح العنصر</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No private temporary folder could be made to open it in.</source>
        <translation>تعذر إنشاء مجلد مؤقت خاص لفتحه فيه.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No application was found to open &apos;%1&apos; from %2.</source>
        <translation>لم يُعثر على تطبيق لفتح &apos;%1&apos; من %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Extracting from %1…</source>
        <translation>جارٍ الاستخراج من %1…</translation>
    </message>
</context>
<context>
    <name>ok::ExtractionQueue</name>
    <message>
        <location filename="../app/jobs/extraction_queue.cpp" line="+73"/>
        <source>skipped: password not given</source>
        <translation>تُخطي: لم تُعطَ كلمة المرور</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of %2</source>
        <extracomment>Which archive of how many is extracting.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>• … and %n more</source>
        <translation>
            <numerusform>• … و%n غيرها</numerusform>
            <numerusform>• … وواحد غيرها</numerusform>
            <numerusform>• … واثنان غيرها</numerusform>
            <numerusform>• … و%n غيرها</numerusform>
            <numerusform>• … و%n غيرها</numerusform>
            <numerusform>• … و%n غيرها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The extraction was stopped: %1 of %n archives were not extracted in full:</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من %n أرشيف كاملًا:</numerusform>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من أرشيف واحد كاملًا:</numerusform>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من أرشيفين كاملًا:</numerusform>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من %n أرشيفات كاملًا:</numerusform>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من %n أرشيفًا كاملًا:</numerusform>
            <numerusform>أُوقف الاستخراج: لم يُستخرج %1 من %n أرشيف كاملًا:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 of %n archives could not be extracted:
</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>تعذر استخراج %1 من %n أرشيف:
</numerusform>
            <numerusform>تعذر استخراج %1 من أرشيف واحد:
</numerusform>
            <numerusform>تعذر استخراج %1 من أرشيفين:
</numerusform>
            <numerusform>تعذر استخراج %1 من %n أرشيفات:
</numerusform>
            <numerusform>تعذر استخراج %1 من %n أرشيفًا:
</numerusform>
            <numerusform>تعذر استخراج %1 من %n أرشيف:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ok::MainWindow</name>
    <message>
        <location filename="../app/windows/main_window.cpp" line="+111"/>
        <source>Extract</source>
        <translation>استخراج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>All supported archives</source>
        <translation>كل الأرشيفات المدعومة</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parts of split archives</source>
        <translation>أجزاء الأرشيفات المقسمة</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Skipped: no password was given for %1</source>
        <translation>تُخطي: لم تُعطَ كلمة مرور لـ %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../app/windows/main_window_layout.cpp" line="+242"/>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Select archive</source>
        <translation>اختيار أرشيف</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select destination folder</source>
        <translation>اختيار مجلد الوجهة</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <source>File not found</source>
        <translation>لم يُعثر على الملف</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Archive not found:
%1</source>
        <translation>لم يُعثر على الأرشيف:
%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No archive</source>
        <translation>لا أرشيف</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select an archive file.</source>
        <translation>يُرجى اختيار ملف أرشيف.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starting …</source>
        <translation>جارٍ البدء …</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stopped: %1 was not extracted in full</source>
        <translation>أُوقف: لم يُستخرج %1 كاملًا</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extraction stopped</source>
        <translation>أُوقف الاستخراج</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; was not extracted in full: the extraction was stopped when the window closed. The files written whole are kept.</source>
        <translation>لم يُستخرج &apos;%1&apos; كاملًا: أُوقف الاستخراج عند إغلاق النافذة. تُحفظ الملفات المكتوبة كاملة.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done  →  %1</source>
        <translation>تم  ←  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>تم</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extracted to:
%1</source>
        <translation>استُخرج إلى:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>خطأ: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extraction error</source>
        <translation>خطأ في الاستخراج</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot open the folder</source>
        <translation>تعذر فتح المجلد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager could be started to show the folder:
%1</source>
        <translation>تعذر تشغيل مدير ملفات لعرض المجلد:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Context menu registered</source>
        <translation>سُجّلت قائمة السياق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu installed for every archive format this program reads.</source>
        <translation>ثُبّتت قائمة النقر بالزر الأيمن لكل صيغة أرشيف يقرؤها هذا البرنامج.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context menu removed</source>
        <translation>أُزيلت قائمة السياق</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu entries removed.</source>
        <translation>أُزيلت عناصر قائمة النقر بالزر الأيمن.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registry error</source>
        <translation>خطأ في السجل</translation>
    </message>
    <message>
        <location filename="../app/windows/main_window_layout.cpp" line="-216"/>
        <source>Extract to sub-folder  (same name as archive)</source>
        <translation>استخراج إلى مجلد فرعي  (بنفس اسم الأرشيف)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract here  (same folder as archive)</source>
        <translation>استخراج هنا  (في مجلد الأرشيف نفسه)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose custom folder</source>
        <translation>اختيار مجلد مخصص</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Extraction settings</source>
        <translation>إعدادات الاستخراج</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ARCHIVE</source>
        <translation>الأرشيف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select .szip  .zip  .7z  or  .rar  file</source>
        <translation>اختر ملف szip أو zip أو 7z أو rar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Browse or drag an archive here</source>
        <translation>انقر استعراض أو اسحب أرشيفًا إلى هنا</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents…</source>
        <translation>المحتوى…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See what the archive holds and extract only some of it</source>
        <translation>اطّلع على ما يحويه الأرشيف واستخرج جزءًا منه فقط</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DESTINATION</source>
        <translation>الوجهة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract to folder</source>
        <translation>استخراج إلى مجلد</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-filled from archive name</source>
        <translation>يُملأ تلقائيًا من اسم الأرشيف</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Extraction progress</source>
        <translation>تقدم الاستخراج</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open folder</source>
        <translation>فتح المجلد</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Register right-click context menu  (.szip .zip .7z .rar)</source>
        <translation>تسجيل قائمة السياق للنقر بالزر الأيمن  (szip وzip و7z وrar)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Browse …</source>
        <translation>استعراض …</translation>
    </message>
</context>
<context>
    <name>ok::PasswordDialog</name>
    <message>
        <location filename="../app/windows/password_dialog.cpp" line="+20"/>
        <source>The password is wrong, or &apos;%1&apos; is damaged. Enter the password again to retry:</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>كلمة المرور خاطئة، أو &apos;%1&apos; تالف. أدخل كلمة المرور مجددًا لإعادة المحاولة:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password is wrong. Enter the password of &apos;%1&apos;:</source>
        <translation>كلمة المرور خاطئة. أدخل كلمة مرور &apos;%1&apos;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is password-protected. Enter its password:</source>
        <translation>&apos;%1&apos; محمي بكلمة مرور. أدخل كلمة مروره:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password – %1</source>
        <translation>كلمة المرور – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show characters</source>
        <translation>إظهار المحارف</translation>
    </message>
</context>
<context>
    <name>ok::ProgressAmounts</name>
    <message>
        <location filename="../app/jobs/progress_amounts.cpp" line="+20"/>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 min</source>
        <translation>%1 د</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 h</source>
        <translation>%1 س</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 h %2 min</source>
        <translation>%1 س %2 د</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2</source>
        <extracomment>Sizes: how much of how much is done.</extracomment>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1/s</source>
        <extracomment>A speed: a size each second.</extracomment>
        <translation>%1/ث</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 left</source>
        <extracomment>%1 is a time (&quot;3 min 20 s&quot;).</extracomment>
        <translation>متبقٍّ %1</translation>
    </message>
</context>
<context>
    <name>ok::SilentProgressWindow</name>
    <message>
        <location filename="../app/windows/silent_progress_window.cpp" line="+76"/>
        <location line="+77"/>
        <source>%1 – Extracting …</source>
        <translation>%1 – جارٍ الاستخراج …</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Extraction progress</source>
        <translation>تقدم الاستخراج</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Preparing …</source>
        <translation>جارٍ التحضير …</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Extracting  %1</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>جارٍ استخراج  %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+26"/>
        <source>Extraction error</source>
        <translation>خطأ في الاستخراج</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 – Done</source>
        <translation>%1 – تم</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Extraction stopped</source>
        <translation>أُوقف الاستخراج</translation>
    </message>
</context>
</TS>
