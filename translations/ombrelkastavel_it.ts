<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../app/console/command_line.cpp" line="+33"/>
        <source>usage: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</source>
        <extracomment>The options and their placeholders stay as they are.</extracomment>
        <translation>uso: %1 [--extract-here [ARCHIVE]] [--extract-to [ARCHIVE]] [--on-conflict=WHAT] [--test ARCHIVE...] [--list ARCHIVE] [--contents ARCHIVE] [archive]</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: error: %2</source>
        <extracomment>%1 is the program&apos;s name, %2 what is wrong with the command line.</extracomment>
        <translation>%1: errore: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The following argument was not expected: %1</source>
        <translation>Questo argomento non era previsto: %1</translation>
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
        <translation>Estrae archivi, o senza opzioni apre la finestra che lo fa.

  ARCHIVE                 aprire la finestra con questo archivio scelto
  --extract-here ARCHIVE  estrarre nella cartella che contiene l&apos;archivio
  --extract-to ARCHIVE    estrarre in una sottocartella con il nome
                          dell&apos;archivio
  --on-conflict=WHAT      con --extract-here o --extract-to, che cosa fare di un
                          elemento il cui posto è occupato: ask, replace, skip o
                          keep-both (il nuovo come «nome (2).ext»); altrimenti
                          chiedere in una finestra, o saltare dove nessuna
                          finestra può essere mostrata. Un file che contiene già
                          i byte dell&apos;elemento resta.
  --test ARCHIVE...       verificare ogni elemento di ogni archivio, senza
                          scrivere nulla
  --list ARCHIVE          elencare gli elementi di un archivio
  --contents ARCHIVE      mostrare in una finestra cosa contiene un archivio,
                          per estrarne una parte
  --help                  mostrare questo testo
  --version               mostrare la versione del programma

Stato di uscita: 0 quando tutto è stato fatto; 1 quando un archivio indicato non
è un file; 2 per una riga di comando che questo testo non consente; 3 quando un
archivio è danneggiato o illeggibile, o la sua estrazione è fallita o è stata
fermata.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(UnRAR-license.txt, beside the program).
</source>
        <translation>Gli archivi RAR sono letti con la libreria UnRAR di RARLAB, secondo la sua licenza
(UnRAR-license.txt, accanto al programma).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).
</source>
        <translation>Gli archivi RAR sono letti con la libreria UnRAR di RARLAB, secondo la sua licenza
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt nel pacchetto).
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>--on-conflict takes ask, replace, skip or keep-both</source>
        <translation>--on-conflict accetta ask, replace, skip o keep-both</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--on-conflict goes with --extract-here or --extract-to</source>
        <translation>--on-conflict va con --extract-here o --extract-to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--help and --version go alone</source>
        <translation>--help e --version vanno da soli</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--test, --list, --contents and the extraction options exclude each other</source>
        <translation>--test, --list, --contents e le opzioni di estrazione si escludono a vicenda</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <location filename="../app/console/common_words.h" line="+11"/>
        <source>Archive file not found.</source>
        <translation>File di archivio non trovato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No archive was named: give the archive to extract after the option.</source>
        <translation>Nessun archivio indicato: indicare l&apos;archivio da estrarre dopo l&apos;opzione.</translation>
    </message>
    <message>
        <location filename="../app/console/console_password.cpp" line="+66"/>
        <source>The password is wrong, or %1 is damaged.</source>
        <extracomment>%1 is the archive&apos;s name in quotes.</extracomment>
        <translation>La password è errata, o %1 è danneggiato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is wrong.</source>
        <translation>La password è errata.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password for %1: </source>
        <translation>Password di %1: </translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/write_desktop_entry.cpp" line="+19"/>
        <source>Archive Extractor</source>
        <translation>Estrattore di archivi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract ZIP, 7z, RAR, tar and other archives</source>
        <translation>Estrai archivi ZIP, 7z, RAR, tar e altri</translation>
    </message>
</context>
<context>
    <name>Disk</name>
    <message>
        <location filename="../extract/common/system_words.cpp" line="+17"/>
        <source>the disk is full.</source>
        <translation>il disco è pieno.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk space allowed to you is used up.</source>
        <translation>lo spazio su disco a te assegnato è esaurito.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>you have no permission to write there.</source>
        <translation>non hai il permesso di scrivere lì.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk can only be read.</source>
        <translation>il disco è di sola lettura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long for this disk.</source>
        <translation>il nome è troppo lungo per questo disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported a fault.</source>
        <translation>il disco ha segnalato un guasto.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder of that name is in the way.</source>
        <translation>una cartella con quel nome è d&apos;intralcio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something of that name is in the way.</source>
        <translation>qualcosa con quel nome è d&apos;intralcio.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file stands where a folder on its way should be.</source>
        <translation>c&apos;è un file dove dovrebbe esserci una cartella del percorso.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder on its way is missing, or the name is too long for this disk.</source>
        <translation>manca una cartella del percorso, o il nome è troppo lungo per questo disco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name is not one this disk takes.</source>
        <translation>questo disco non accetta quel nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a link on its way leads round in a circle.</source>
        <translation>un collegamento del percorso gira in tondo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk takes no more names for that file.</source>
        <translation>il disco non accetta altri nomi per quel file.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for this disk.</source>
        <translation>il file è troppo grande per questo disco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is in use.</source>
        <translation>è in uso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open.</source>
        <translation>ci sono troppi file aperti.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is not enough memory.</source>
        <translation>la memoria non basta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be moved across disks.</source>
        <translation>non può essere spostato tra dischi.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system refused it.</source>
        <translation>il sistema l&apos;ha rifiutato.</translation>
    </message>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="+30"/>
        <location line="+212"/>
        <source>Cannot create the file %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create the folder for %1: %2</source>
        <translation>Impossibile creare la cartella per %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the link %1: %2</source>
        <translation>Impossibile creare il collegamento %1: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+114"/>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Cannot create the destination folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Impossibile creare la cartella di destinazione «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+156"/>
        <source>There is not enough free space to extract %1: it needs %2, and %3 are free.</source>
        <comment>There is not enough free space to extract %1: it needs %2, and %3 is free.</comment>
        <extracomment>%1 is the member&apos;s name in quotes, %2 the size it needs, %3 the size free.</extracomment>
        <translation>
            <numerusform>Non c&apos;è abbastanza spazio libero per estrarre %1: servono %2, ed è libero %3.</numerusform>
            <numerusform>Non c&apos;è abbastanza spazio libero per estrarre %1: servono %2, e sono liberi %3.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/writing/same_bytes_check.cpp" line="+49"/>
        <source>Cannot read the file %1 that stands in the member&apos;s place.</source>
        <translation>Impossibile leggere il file %1 che occupa il posto dell&apos;elemento.</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../extract/api/archive_handler.cpp" line="+35"/>
        <source>Unsupported archive format: &apos;%1&apos;
Supported: %2</source>
        <extracomment>%1 is the file&apos;s extension; %2 lists every extension this program reads.</extracomment>
        <translation>Formato di archivio non supportato: «%1»
Supportati: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>This build of the program reads no %1 (its reader is missing).</source>
        <extracomment>%1 is the name of a kind of archive (&quot;7z archive&quot;).</extracomment>
        <translation>Questa versione del programma non legge alcun %1 (manca il suo lettore).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The archive ends early: its part %1 is missing.</source>
        <translation>L&apos;archivio finisce troppo presto: manca la sua parte %1.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/decoded_stream.cpp" line="+113"/>
        <source>The archive is damaged: its compressed data cannot be decoded.</source>
        <translation>L&apos;archivio è danneggiato: i suoi dati compressi non possono essere decodificati.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/memory_limit.cpp" line="+56"/>
        <source>The archive needs %1 of memory to be decompressed, more than the %2 this computer allows for it.</source>
        <extracomment>%1 and %2 are sizes.</extracomment>
        <translation>L&apos;archivio richiede %1 di memoria per essere decompresso, più dei %2 che questo computer gli concede.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/stream_decoders.cpp" line="+36"/>
        <source>The archive is damaged: %1.</source>
        <extracomment>%1 says what of the archive is damaged.</extracomment>
        <translation>L&apos;archivio è danneggiato: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>a gzip header is missing</source>
        <translation>manca un&apos;intestazione gzip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip data uses an unknown method</source>
        <translation>i suoi dati gzip usano un metodo sconosciuto</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+86"/>
        <location line="+79"/>
        <location line="+82"/>
        <location line="+27"/>
        <location line="+33"/>
        <source>There is not enough memory to decompress the archive.</source>
        <translation>La memoria non basta per decomprimere l&apos;archivio.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>its gzip data cannot be decoded</source>
        <translation>i suoi dati gzip non possono essere decodificati</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its gzip checksum does not match</source>
        <translation>il suo checksum gzip non corrisponde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip size does not match</source>
        <translation>la sua dimensione gzip non corrisponde</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>its %1 data cannot be decoded (or its checksum does not match)</source>
        <extracomment>%1 names a compression (xz, LZMA).</extracomment>
        <translation>i suoi dati %1 non possono essere decodificati (o il loro checksum non corrisponde)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1 data cannot be decoded</source>
        <translation>i suoi dati %1 non possono essere decodificati</translation>
    </message>
    <message>
        <location line="+230"/>
        <location line="+19"/>
        <source>its Zstandard data cannot be decoded</source>
        <translation>i suoi dati Zstandard non possono essere decodificati</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+106"/>
        <source>Refused to extract %1: %2.</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it was refused.</extracomment>
        <translation>Estrazione di %1 rifiutata: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing %1 failed: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why its test failed.</extracomment>
        <translation>Il test di %1 è fallito: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="+529"/>
        <source>The extraction was stopped.</source>
        <translation>L&apos;estrazione è stata fermata.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot extract %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it failed.</extracomment>
        <translation>Impossibile estrarre %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is written outside the destination folder.</source>
        <translation>Nulla viene scritto fuori dalla cartella di destinazione.</translation>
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
        <translation>L&apos;archivio non può essere letto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The archive is damaged after %1: %2</source>
        <extracomment>%1 is the last member read whole, in quotes; %2 says what is wrong.</extracomment>
        <translation>L&apos;archivio è danneggiato dopo %1: %2</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+119"/>
        <source>the data is damaged (its checksum does not match).</source>
        <translation>i dati sono danneggiati (il loro checksum non corrisponde).</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>wrong password or damaged data.</source>
        <translation>password errata o dati danneggiati.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+15"/>
        <source>the archive ends before its data does: the file is incomplete.</source>
        <translation>l&apos;archivio finisce prima dei suoi dati: il file è incompleto.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+6"/>
        <source>The archive ends before its data does: the file is incomplete.</source>
        <translation>L&apos;archivio finisce prima dei suoi dati: il file è incompleto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the archive ends before its data does (its last %1 are missing).</source>
        <translation>l&apos;archivio finisce prima dei suoi dati (mancano gli ultimi %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive ends before its data does (%1 of its %2 are there).</source>
        <extracomment>%1 and %2 are sizes: what of the member is there, of its whole size.</extracomment>
        <translation>l&apos;archivio finisce prima dei suoi dati (ci sono %1 dei suoi %2).</translation>
    </message>
    <message>
        <location filename="../extract/common/failure_words.cpp" line="+15"/>
        <source>There is not enough memory to go on.</source>
        <translation>La memoria non basta per continuare.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files cannot be written: %1</source>
        <translation>I file non possono essere scritti: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Something went wrong that this program cannot tell in words.</source>
        <translation>Qualcosa è andato storto che questo programma non sa dire a parole.</translation>
    </message>
    <message>
        <location filename="../extract/common/passwords.cpp" line="+72"/>
        <source>The archive is password-protected, and no password was given.</source>
        <translation>L&apos;archivio è protetto da password, e non è stata data alcuna password.</translation>
    </message>
    <message>
        <location filename="../extract/input/random_access_file.cpp" line="+80"/>
        <source>you are not allowed to read it.</source>
        <translation>non hai il permesso di leggerlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not there.</source>
        <translation>non esiste.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system refused to open it.</source>
        <translation>il sistema si è rifiutato di aprirlo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open the archive %1: %2</source>
        <translation>Impossibile aprire l&apos;archivio %1: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Cannot read the archive: it changed while it was read.</source>
        <translation>Impossibile leggere l&apos;archivio: è cambiato durante la lettura.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Cannot read the archive.</source>
        <translation>Impossibile leggere l&apos;archivio.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot read the archive: the disk reported a fault.</source>
        <translation>Impossibile leggere l&apos;archivio: il disco ha segnalato un guasto.</translation>
    </message>
    <message>
        <location filename="../extract/input/split_sets.cpp" line="+24"/>
        <source>The archive is split into parts, and its part %1 is missing.</source>
        <translation>L&apos;archivio è diviso in parti, e manca la sua parte %1.</translation>
    </message>
    <message>
        <location filename="../extract/loop/extraction_loop.cpp" line="+49"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+24"/>
        <source>the archive is damaged.</source>
        <translation>l&apos;archivio è danneggiato.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+34"/>
        <location line="+1"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-14"/>
        <source>it is password-protected.</source>
        <translation>è protetto da password.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
    <message numerus="yes">
        <location filename="../extract/loop/member_failures.cpp" line="+37"/>
        <source>Not every member passed the test: %1 of %n members failed.</source>
        <comment>Not every member passed the test: %1 of %n member failed.</comment>
        <extracomment>%1 is how many members failed, %n how many the archive has.</extracomment>
        <translation>
            <numerusform>Non tutti gli elementi hanno superato il test: %1 di %n elemento è fallito.</numerusform>
            <numerusform>Non tutti gli elementi hanno superato il test: %1 di %n elementi sono falliti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Not every member could be extracted: %1 of %n members failed.</source>
        <comment>Not every member could be extracted: %1 of %n member failed.</comment>
        <translation>
            <numerusform>Non tutti gli elementi sono stati estratti: %1 di %n elemento è fallito.</numerusform>
            <numerusform>Non tutti gli elementi sono stati estratti: %1 di %n elementi sono falliti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>… and %n members besides.</source>
        <comment>… and %n member besides.</comment>
        <translation>
            <numerusform>… e %n altro elemento.</numerusform>
            <numerusform>… e altri %n elementi.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/loop/picked_source.cpp" line="+21"/>
        <source>Nothing was extracted: no member of the archive matches what was picked.</source>
        <translation>Nulla è stato estratto: nessun elemento dell&apos;archivio corrisponde alla scelta.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_headers.cpp" line="+20"/>
        <source>The archive cannot be read: its headers are damaged.</source>
        <translation>L&apos;archivio non può essere letto: le sue intestazioni sono danneggiate.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_set.cpp" line="+31"/>
        <source>The archive cannot be read: the cabinets of its set do not fit together.</source>
        <translation>L&apos;archivio non può essere letto: i cabinet della sua serie non combaciano.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive cannot be read: its set of cabinets is larger than this program&apos;s cabinet reader takes (4 GB, 65,535 files).</source>
        <translation>L&apos;archivio non può essere letto: la sua serie di cabinet è più grande di quanto accetta il lettore di cabinet di questo programma (4 GB, 65.535 file).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The archive is a set of cabinets, and its cabinet %1 is missing.</source>
        <translation>L&apos;archivio è una serie di cabinet, e manca il suo cabinet %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/chm/chm_source.cpp" line="+29"/>
        <source>The archive is not a compiled help file, or it is damaged.</source>
        <translation>L&apos;archivio non è un file di guida compilato, o è danneggiato.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>its data is damaged, or the help file ends before it does.</source>
        <translation>i suoi dati sono danneggiati, o il file di guida finisce prima di essi.</translation>
    </message>
    <message>
        <location filename="../extract/readers/deb/deb_source.cpp" line="+36"/>
        <source>The archive is not a Debian package, or it is damaged.</source>
        <translation>L&apos;archivio non è un pacchetto Debian, o è danneggiato.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_source.cpp" line="+38"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-2"/>
        <source>the archive is cut short or damaged.</source>
        <translation>l&apos;archivio è troncato o danneggiato.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive ends early, after %1: the file is incomplete.</source>
        <translation>L&apos;archivio finisce troppo presto, dopo %1: il file è incompleto.</translation>
    </message>
    <message>
        <location line="+318"/>
        <source>Out of memory while opening the archive.</source>
        <translation>Memoria esaurita durante l&apos;apertura dell&apos;archivio.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The file is not compressed in any way this program reads.</source>
        <translation>Il file non è compresso in alcun modo che questo programma legga.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is password-protected and cannot be extracted.</source>
        <translation>L&apos;archivio è protetto da password e non può essere estratto.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its link target cannot be read.</source>
        <translation>la destinazione del suo collegamento non può essere letta.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is damaged: a member&apos;s name cannot be read.</source>
        <translation>L&apos;archivio è danneggiato: il nome di un elemento non può essere letto.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+3"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-32"/>
        <source>there is not enough memory to read it.</source>
        <translation>la memoria non basta per leggerlo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it needs a larger dictionary than this program&apos;s RAR reader takes.</source>
        <translation>richiede un dizionario più grande di quanto accetta il lettore RAR di questo programma.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+4"/>
        <source>it is stored in a way this program cannot read.</source>
        <translation>è memorizzato in un modo che questo programma non sa leggere.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>non è un archivio del tipo indicato dal suo nome, o è danneggiato.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the data is damaged.</source>
        <translation>i dati sono danneggiati.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refused to extract a member whose name holds a NUL character: the name would be cut short there, and another file than the one stored would be written.</source>
        <translation>Estrazione rifiutata di un elemento il cui nome contiene un carattere NUL: il nome verrebbe troncato lì, e verrebbe scritto un file diverso da quello memorizzato.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive lists more than 2,000,000 members, more than any real archive holds; it is not read.</source>
        <translation>L&apos;archivio elenca più di 2.000.000 di elementi, più di quanti ne contenga un archivio reale; non viene letto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disc image lists more than 500,000 files and folders, more than can be read within its memory bound.</source>
        <translation>L&apos;immagine disco elenca più di 500.000 file e cartelle, più di quanti se ne possano leggere entro il suo limite di memoria.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/seven_zip_lanes.cpp" line="+81"/>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="+201"/>
        <source>The archive is cut short.</source>
        <translation>L&apos;archivio è troncato.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/compound_file.cpp" line="+28"/>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+30"/>
        <location filename="../extract/readers/msi/msi_tables.cpp" line="+31"/>
        <source>The archive is not a Windows Installer package, or it is damaged.</source>
        <translation>L&apos;archivio non è un pacchetto di Windows Installer, o è danneggiato.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+127"/>
        <source>The package&apos;s cabinet %1 is missing from it: the package is damaged.</source>
        <translation>Nel pacchetto manca il suo cabinet %1: il pacchetto è danneggiato.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The package&apos;s files are in the cabinet %1, which is not beside it.</source>
        <translation>I file del pacchetto sono nel cabinet %1, che non è accanto ad esso.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/rar_volumes.cpp" line="+65"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is split into volumes, and its volume %1 is missing.</source>
        <translation>L&apos;archivio è diviso in volumi, e manca il suo volume %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_members.cpp" line="+114"/>
        <source>it was compressed with a dictionary of %1 MiB, more than the 1024 MiB this program allows.</source>
        <extracomment>%1 is the dictionary&apos;s size; &quot;MiB&quot; as sizes are written elsewhere.</extracomment>
        <translation>è stato compresso con un dizionario di %1 MiB, più dei 1024 MiB che questo programma consente.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-353"/>
        <source>the archive changed.</source>
        <translation>l&apos;archivio è cambiato.</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>its link target is too long.</source>
        <translation>la destinazione del suo collegamento è troppo lunga.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the password is wrong.</source>
        <translation>la password è errata.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-18"/>
        <source>the archive cannot be opened.</source>
        <translation>l&apos;archivio non può essere aperto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its volume %1 is missing.</source>
        <translation>manca il suo volume %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The archive cannot be read: it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>L&apos;archivio non può essere letto: non è un archivio del tipo indicato dal suo nome, o è danneggiato.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its headers are damaged.</source>
        <translation>le sue intestazioni sono danneggiate.</translation>
    </message>
    <message>
        <location filename="../extract/readers/squashfs/squashfs_image.cpp" line="+36"/>
        <source>The archive is not a SquashFS image, or it is damaged.</source>
        <translation>L&apos;archivio non è un&apos;immagine SquashFS, o è danneggiato.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The SquashFS image is compressed in a way this program does not read.</source>
        <translation>L&apos;immagine SquashFS è compressa in un modo che questo programma non legge.</translation>
    </message>
    <message>
        <location filename="../extract/readers/szip/szip_source.cpp" line="+32"/>
        <source>The archive is cut short: it ends inside %1.</source>
        <extracomment>%1 says which field, as &quot;the name of entry 3&quot;.</extracomment>
        <translation>L&apos;archivio è troncato: finisce dentro %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name length of entry %1</source>
        <translation>la lunghezza del nome della voce %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of entry %1 is %2 bytes long; no file name can be that long.</source>
        <translation>Il nome della voce %1 è lungo %2 byte; nessun nome di file può essere così lungo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the name of entry %1</source>
        <translation>il nome della voce %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of entry %1 is not valid UTF-8.</source>
        <translation>Il nome della voce %1 non è UTF-8 valido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data size of %1</source>
        <translation>la dimensione dei dati di %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not a valid SZIP file.</source>
        <translation>Non è un file SZIP valido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the entry count</source>
        <translation>il numero di voci</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="-164"/>
        <source>the data is damaged (its authentication code does not match).</source>
        <translation>i dati sono danneggiati (il loro codice di autenticazione non corrisponde).</translation>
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
        <translation>l&apos;archivio è troncato.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+48"/>
        <location line="+66"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="-43"/>
        <source>the compressed data is damaged.</source>
        <translation>i dati compressi sono danneggiati.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>out of memory.</source>
        <translation>memoria esaurita.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+61"/>
        <source>it holds more data than its stated size.</source>
        <translation>contiene più dati della sua dimensione dichiarata.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="-97"/>
        <source>The archive&apos;s members overlap: several of them point at the same stored data, as in an archive made to fill the disk (a &quot;ZIP bomb&quot;). Nothing was extracted.</source>
        <translation>Gli elementi dell&apos;archivio si sovrappongono: diversi puntano agli stessi dati memorizzati, come in un archivio fatto per riempire il disco (una «bomba ZIP»). Nulla è stato estratto.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its local header is damaged.</source>
        <translation>la sua intestazione locale è danneggiata.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory_amendments.cpp" line="+71"/>
        <source>it is encrypted with PKWARE&apos;s strong encryption, which this program cannot decrypt.</source>
        <translation>è cifrato con la crittografia forte di PKWARE, che questo programma non sa decifrare.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../extract/formats/formats.h" line="+28"/>
        <source>SZIP archive</source>
        <translation>Archivio SZIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZIP archive</source>
        <translation>Archivio ZIP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZIP-based package</source>
        <translation>Pacchetto basato su ZIP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7-Zip archive</source>
        <translation>Archivio 7-Zip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAR archive</source>
        <translation>Archivio RAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive</source>
        <translation>Archivio tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (gzip)</source>
        <translation>Archivio tar (gzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (bzip2)</source>
        <translation>Archivio tar (bzip2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (xz)</source>
        <translation>Archivio tar (xz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (Zstandard)</source>
        <translation>Archivio tar (Zstandard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZ4)</source>
        <translation>Archivio tar (LZ4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZMA)</source>
        <translation>Archivio tar (LZMA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (lzip)</source>
        <translation>Archivio tar (lzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (compress)</source>
        <translation>Archivio tar (compress)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZO)</source>
        <translation>Archivio tar (LZO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk image (ISO 9660)</source>
        <translation>Immagine disco (ISO 9660)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows cabinet</source>
        <translation>Cabinet di Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LHA archive</source>
        <translation>Archivio LHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpio archive</source>
        <translation>Archivio cpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XAR archive</source>
        <translation>Archivio XAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RPM package</source>
        <translation>Pacchetto RPM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debian package</source>
        <translation>Pacchetto Debian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ar archive (static library)</source>
        <translation>Archivio ar (libreria statica)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiled help file</source>
        <translation>File di guida compilato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows Installer package</source>
        <translation>Pacchetto di Windows Installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SquashFS image</source>
        <translation>Immagine SquashFS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gzip file</source>
        <translation>File gzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bzip2 file</source>
        <translation>File bzip2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xz file</source>
        <translation>File xz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zstandard file</source>
        <translation>File Zstandard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZ4 file</source>
        <translation>File LZ4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZMA file</source>
        <translation>File LZMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lzip file</source>
        <translation>File lzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compress file</source>
        <translation>File compress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LZO file</source>
        <translation>File LZO</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="-143"/>
        <source>the folder %1 on its way is a link</source>
        <translation>la cartella %1 sul suo percorso è un collegamento</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the link %1 would then lead outside the destination folder, so it was removed</source>
        <translation>il collegamento %1 porterebbe allora fuori dalla cartella di destinazione, perciò è stato rimosso</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>it links to %1, which leads through the link %2</source>
        <translation>punta a %1, che passa per il collegamento %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file it links to, %1, was not extracted before it.</source>
        <translation>il file a cui punta, %1, non è stato estratto prima di esso.</translation>
    </message>
    <message>
        <location filename="../extract/writing/link_guard.cpp" line="+86"/>
        <source>the archive&apos;s links lead through one another too often to be checked</source>
        <translation>i collegamenti dell&apos;archivio passano l&apos;uno per l&apos;altro troppe volte per essere verificati</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it leads out of the destination folder through the links on its way</source>
        <translation>porta fuori dalla cartella di destinazione attraverso i collegamenti del suo percorso</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it leads through the link %1, which points outside the destination folder</source>
        <translation>passa per il collegamento %1, che punta fuori dalla cartella di destinazione</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it leads through too many links</source>
        <translation>passa per troppi collegamenti</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the link %1 would lead outside the destination folder through it</source>
        <translation>il collegamento %1 porterebbe fuori dalla cartella di destinazione attraverso di esso</translation>
    </message>
    <message>
        <location filename="../extract/writing/path_gate.cpp" line="+46"/>
        <location line="+39"/>
        <source>it contains &apos;:&apos;, which Windows reads as a data stream</source>
        <translation>contiene «:», che Windows legge come un flusso di dati</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>it contains a character that Windows does not allow in file names</source>
        <translation>contiene un carattere che Windows non consente nei nomi dei file</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a reserved device name on Windows</source>
        <translation>%1 è un nome di dispositivo riservato in Windows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name ending in a dot or a blank would be renamed by Windows</source>
        <translation>Windows rinominerebbe un nome che finisce con un punto o uno spazio</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the name is empty</source>
        <translation>il nome è vuoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device path</source>
        <translation>è un percorso di dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a network path</source>
        <translation>è un percorso di rete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is an absolute path</source>
        <translation>è un percorso assoluto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it names a drive</source>
        <translation>indica un&apos;unità</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it contains a NUL character</source>
        <translation>contiene un carattere NUL</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it climbs out of the destination folder (&apos;..&apos;)</source>
        <translation>esce dalla cartella di destinazione («..»)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it names no file</source>
        <translation>non indica alcun file</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it links to %1 (%2)</source>
        <extracomment>%1 is where the link leads, in quotes; %2 why that is refused.</extracomment>
        <translation>punta a %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../shell/context_menu.cpp" line="+160"/>
        <source>Thunar shows the change once it is started again: close its windows, or run &quot;thunar -q&quot;.</source>
        <translation>Thunar mostra la modifica quando viene riavviato: chiudi le sue finestre, o esegui «thunar -q».</translation>
    </message>
    <message>
        <location filename="../shell/context_menu.h" line="+38"/>
        <source>Open with %1</source>
        <translation>Apri con %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract here</source>
        <translation>Estrai qui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract to folder</source>
        <translation>Estrai in una cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show contents</source>
        <translation>Mostra contenuto</translation>
    </message>
    <message>
        <location filename="../shell/file_change_set.cpp" line="+25"/>
        <source>Cannot create the folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is a path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Impossibile creare la cartella «%1»: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere «%1»: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot remove &apos;%1&apos;: %2</source>
        <translation>Impossibile rimuovere «%1»: %2</translation>
    </message>
    <message>
        <location filename="../shell/file_manager_entries.cpp" line="+235"/>
        <source>Cannot read &apos;%1&apos;.</source>
        <translation>Impossibile leggere «%1».</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not well-formed XML (%2), so it was left as it is and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 where it breaks.</extracomment>
        <translation>«%1» non è XML ben formato (%2), perciò è stato lasciato com&apos;è e nulla è stato cambiato.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; is a link to a file that is not there, so it was left as it is and nothing was changed.</source>
        <translation>«%1» è un collegamento a un file che non esiste, perciò è stato lasciato com&apos;è e nulla è stato cambiato.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot change &apos;%1&apos;: %2; it was left as it is and nothing was changed.</source>
        <translation>Impossibile modificare «%1»: %2; è stato lasciato com&apos;è e nulla è stato cambiato.</translation>
    </message>
    <message>
        <location filename="../shell/thunar_actions.cpp" line="+139"/>
        <source>uca.xml is not well-formed XML (%1)</source>
        <translation>uca.xml non è XML ben formato (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the changed uca.xml would not be well-formed XML (%1)</source>
        <translation>l&apos;uca.xml modificato non sarebbe XML ben formato (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it cannot be read as XML</source>
        <translation>non può essere letto come XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it breaks at line %1</source>
        <translation>si interrompe alla riga %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>il suo elemento radice non è &lt;actions&gt;</translation>
    </message>
    <message>
        <location filename="../shell/win_registry.cpp" line="+34"/>
        <source>Cannot set a value of &apos;%1&apos;</source>
        <translation>Impossibile impostare un valore di «%1»</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open or create &apos;%1&apos;</source>
        <translation>Impossibile aprire o creare «%1»</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Cannot open &apos;%1&apos;</source>
        <translation>Impossibile aprire «%1»</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot delete &apos;%1&apos;</source>
        <translation>Impossibile eliminare «%1»</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read &apos;%1&apos;</source>
        <translation>Impossibile leggere «%1»</translation>
    </message>
</context>
<context>
    <name>Sizes</name>
    <message numerus="yes">
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>%n bytes</source>
        <comment>%n byte</comment>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n byte</numerusform>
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
        <translation>La cartella %1 dell&apos;archivio non può essere creata: un file con quel nome è nella cartella di destinazione.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A folder named %1 is where the archive&apos;s file goes. A folder is never replaced.</source>
        <translation>Una cartella di nome %1 si trova dove va il file dell&apos;archivio. Una cartella non viene mai sostituita.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A link named %1 is already in the destination folder.</source>
        <translation>Un collegamento di nome %1 è già nella cartella di destinazione.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is already in the destination folder, the same size but with other contents.</source>
        <translation>%1 è già nella cartella di destinazione, della stessa dimensione ma con un altro contenuto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the destination folder.</source>
        <translation>%1 è già nella cartella di destinazione.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>modified %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>modificato il %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (newer)</source>
        <translation>modificato il %1 (più recente)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (older)</source>
        <translation>modificato il %1 (meno recente)</translation>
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
        <translation>Già presente – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the folder:</source>
        <translation>Nella cartella:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the archive:</source>
        <translation>Dall&apos;archivio:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do the same for the rest of this archive</source>
        <translation>Fai lo stesso per il resto di questo archivio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Salta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>Mantieni entrambi</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the archive&apos;s one in its place</source>
        <translation>Metti quello dell&apos;archivio al suo posto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder is never replaced</source>
        <translation>Una cartella non viene mai sostituita</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract the archive&apos;s one beside it, under a new name</source>
        <translation>Estrai quello dell&apos;archivio accanto, con un nuovo nome</translation>
    </message>
</context>
<context>
    <name>ok::ContentsModel</name>
    <message>
        <location filename="../app/windows/contents_model.cpp" line="+85"/>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packed</source>
        <translation>Compresso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Link → %1</source>
        <translation>Collegamento → %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard link → %1</source>
        <translation>Collegamento fisico → %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special file</source>
        <translation>File speciale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password-protected</source>
        <translation>Protetto da password</translation>
    </message>
</context>
<context>
    <name>ok::ContentsWindow</name>
    <message>
        <location filename="../app/windows/contents_window.cpp" line="+120"/>
        <location line="+2"/>
        <source>Filter by name</source>
        <translation>Filtra per nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Extract…</source>
        <translation>&amp;Estrai…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract the selected members (all of them when none is selected)</source>
        <translation>Estrai gli elementi selezionati (tutti quando nessuno è selezionato)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Test</source>
        <translation>&amp;Verifica</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every member of the archive, writing nothing</source>
        <translation>Verifica ogni elemento dell&apos;archivio, senza scrivere nulla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive contents</source>
        <translation>Contenuto dell&apos;archivio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folders and files the archive holds, with their sizes and times</source>
        <translation>Le cartelle e i file che l&apos;archivio contiene, con dimensioni e date</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+272"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>%1 member · %2</source>
        <extracomment>%1 is the count of members, %2 their total size.</extracomment>
        <translation>%1 elemento · %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%1 members · %2</source>
        <translation>
            <numerusform>%1 elemento · %2</numerusform>
            <numerusform>%1 elementi · %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Reading the archive…</source>
        <translation>Lettura dell&apos;archivio…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot show the contents</source>
        <translation>Impossibile mostrare il contenuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · reading stopped</source>
        <translation>%1 · lettura fermata</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not shown: no password was given for %1</source>
        <translation>Non mostrato: nessuna password data per %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading the archive… %1 member</source>
        <translation>Lettura dell&apos;archivio… %1 elemento</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Reading the archive… %1 members</source>
        <translation>
            <numerusform>Lettura dell&apos;archivio… %1 elemento</numerusform>
            <numerusform>Lettura dell&apos;archivio… %1 elementi</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Nothing matches the filter: there is nothing to extract.</source>
        <translation>Nulla corrisponde al filtro: non c&apos;è nulla da estrarre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extract to</source>
        <translation>Estrai in</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done  →  %1</source>
        <translation>Fatto  →  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <location line="+34"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+100"/>
        <source>Extraction error</source>
        <translation>Errore di estrazione</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Stopped: the members written whole are kept.</source>
        <translation>Fermato: gli elementi scritti per intero sono conservati.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Saltato: nessuna password data per %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&apos;%1&apos; is whole: every member passed its check.</source>
        <translation>«%1» è integro: ogni elemento ha superato la verifica.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Test</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Damaged: %1</source>
        <translation>Danneggiato: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test stopped.</source>
        <translation>Verifica fermata.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not tested: no password was given for %1</source>
        <translation>Non verificato: nessuna password data per %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <location line="+7"/>
        <source>Cannot open the member</source>
        <translation>Impossibile aprire l&apos;elemento</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No private temporary folder could be made to open it in.</source>
        <translation>Non è stato possibile creare una cartella temporanea privata in cui aprirlo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No application was found to open &apos;%1&apos; from %2.</source>
        <translation>Nessuna applicazione trovata per aprire «%1» da %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Extracting from %1…</source>
        <translation>Estrazione da %1…</translation>
    </message>
</context>
<context>
    <name>ok::ExtractionQueue</name>
    <message>
        <location filename="../app/jobs/extraction_queue.cpp" line="+73"/>
        <source>skipped: password not given</source>
        <translation>saltato: password non data</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of %2</source>
        <extracomment>Which archive of how many is extracting.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>• … and %n more</source>
        <translation>
            <numerusform>• … e altro %n</numerusform>
            <numerusform>• … e altri %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The extraction was stopped: %1 of %n archives were not extracted in full:</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>L&apos;estrazione è stata fermata: %1 di %n archivio non è stato estratto per intero:</numerusform>
            <numerusform>L&apos;estrazione è stata fermata: %1 di %n archivi non sono stati estratti per intero:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 of %n archives could not be extracted:
</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>%1 di %n archivio non è stato estratto:
</numerusform>
            <numerusform>%1 di %n archivi non sono stati estratti:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ok::MainWindow</name>
    <message>
        <location filename="../app/windows/main_window.cpp" line="+111"/>
        <source>Extract</source>
        <translation>Estrai</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>All supported archives</source>
        <translation>Tutti gli archivi supportati</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parts of split archives</source>
        <translation>Parti di archivi divisi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Saltato: nessuna password data per %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <location filename="../app/windows/main_window_layout.cpp" line="+242"/>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Select archive</source>
        <translation>Scegli l&apos;archivio</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select destination folder</source>
        <translation>Scegli la cartella di destinazione</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Archive not found:
%1</source>
        <translation>Archivio non trovato:
%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No archive</source>
        <translation>Nessun archivio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select an archive file.</source>
        <translation>Scegli un file di archivio.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starting …</source>
        <translation>Avvio …</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stopped: %1 was not extracted in full</source>
        <translation>Fermato: %1 non è stato estratto per intero</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extraction stopped</source>
        <translation>Estrazione fermata</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; was not extracted in full: the extraction was stopped when the window closed. The files written whole are kept.</source>
        <translation>«%1» non è stato estratto per intero: l&apos;estrazione è stata fermata alla chiusura della finestra. I file scritti per intero sono conservati.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done  →  %1</source>
        <translation>Fatto  →  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extracted to:
%1</source>
        <translation>Estratto in:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extraction error</source>
        <translation>Errore di estrazione</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot open the folder</source>
        <translation>Impossibile aprire la cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager could be started to show the folder:
%1</source>
        <translation>Nessun gestore di file ha potuto mostrare la cartella:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Context menu registered</source>
        <translation>Menu contestuale registrato</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu installed for every archive format this program reads.</source>
        <translation>Menu del clic destro installato per ogni formato di archivio che questo programma legge.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context menu removed</source>
        <translation>Menu contestuale rimosso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu entries removed.</source>
        <translation>Voci del menu del clic destro rimosse.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registry error</source>
        <translation>Errore del registro</translation>
    </message>
    <message>
        <location filename="../app/windows/main_window_layout.cpp" line="-216"/>
        <source>Extract to sub-folder  (same name as archive)</source>
        <translation>Estrai in una sottocartella  (stesso nome dell&apos;archivio)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract here  (same folder as archive)</source>
        <translation>Estrai qui  (stessa cartella dell&apos;archivio)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose custom folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Extraction settings</source>
        <translation>Impostazioni di estrazione</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ARCHIVE</source>
        <translation>ARCHIVIO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select .szip  .zip  .7z  or  .rar  file</source>
        <translation>Scegli un file .szip  .zip  .7z  o  .rar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Browse or drag an archive here</source>
        <translation>Fai clic su Sfoglia o trascina qui un archivio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents…</source>
        <translation>Contenuto…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See what the archive holds and extract only some of it</source>
        <translation>Guarda cosa contiene l&apos;archivio ed estraine solo una parte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DESTINATION</source>
        <translation>DESTINAZIONE</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract to folder</source>
        <translation>Estrai nella cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-filled from archive name</source>
        <translation>Compilato dal nome dell&apos;archivio</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Extraction progress</source>
        <translation>Avanzamento dell&apos;estrazione</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Register right-click context menu  (.szip .zip .7z .rar)</source>
        <translation>Registra il menu contestuale del clic destro  (.szip .zip .7z .rar)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Browse …</source>
        <translation>Sfoglia …</translation>
    </message>
</context>
<context>
    <name>ok::PasswordDialog</name>
    <message>
        <location filename="../app/windows/password_dialog.cpp" line="+20"/>
        <source>The password is wrong, or &apos;%1&apos; is damaged. Enter the password again to retry:</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>La password è errata, o «%1» è danneggiato. Inserisci di nuovo la password per riprovare:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password is wrong. Enter the password of &apos;%1&apos;:</source>
        <translation>La password è errata. Inserisci la password di «%1»:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is password-protected. Enter its password:</source>
        <translation>«%1» è protetto da password. Inserisci la sua password:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password – %1</source>
        <translation>Password – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show characters</source>
        <translation>Mostra caratteri</translation>
    </message>
</context>
<context>
    <name>ok::ProgressAmounts</name>
    <message>
        <location filename="../app/jobs/progress_amounts.cpp" line="+20"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 h</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 of %2</source>
        <extracomment>Sizes: how much of how much is done.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1/s</source>
        <extracomment>A speed: a size each second.</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 left</source>
        <extracomment>%1 is a time (&quot;3 min 20 s&quot;).</extracomment>
        <translation>%1 rimanenti</translation>
    </message>
</context>
<context>
    <name>ok::SilentProgressWindow</name>
    <message>
        <location filename="../app/windows/silent_progress_window.cpp" line="+76"/>
        <location line="+77"/>
        <source>%1 – Extracting …</source>
        <translation>%1 – Estrazione …</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Extraction progress</source>
        <translation>Avanzamento dell&apos;estrazione</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Preparing …</source>
        <translation>Preparazione …</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Extracting  %1</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>Estrazione di  %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+26"/>
        <source>Extraction error</source>
        <translation>Errore di estrazione</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 – Done</source>
        <translation>%1 – Fatto</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Extraction stopped</source>
        <translation>Estrazione fermata</translation>
    </message>
</context>
</TS>
