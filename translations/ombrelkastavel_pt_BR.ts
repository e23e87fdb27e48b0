<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>%1: erro: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The following argument was not expected: %1</source>
        <translation>Este argumento não era esperado: %1</translation>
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
        <translation>Extrai arquivos compactados, ou sem opções abre a janela que faz isso.

  ARCHIVE                 abrir a janela com este arquivo escolhido
  --extract-here ARCHIVE  extrair na pasta que contém o arquivo
  --extract-to ARCHIVE    extrair numa subpasta com o nome do arquivo
  --on-conflict=WHAT      com --extract-here ou --extract-to, o que fazer com um
                          item cujo lugar está ocupado: ask, replace, skip ou
                          keep-both (o novo como &quot;nome (2).ext&quot;); por padrão,
                          perguntar numa janela, ou pular onde nenhuma janela
                          pode ser mostrada. Um arquivo que já tem os bytes do
                          item fica.
  --test ARCHIVE...       verificar cada item de cada arquivo, sem gravar nada
  --list ARCHIVE          listar os itens de um arquivo
  --contents ARCHIVE      mostrar numa janela o que um arquivo contém, para
                          extrair parte dele
  --help                  mostrar este texto
  --version               mostrar a versão do programa

Status de saída: 0 quando tudo foi feito; 1 quando um arquivo indicado não é um
arquivo; 2 para uma linha de comando que este texto não permite; 3 quando um
arquivo está danificado ou ilegível, ou sua extração falhou ou foi interrompida.
</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(UnRAR-license.txt, beside the program).
</source>
        <translation>Arquivos RAR são lidos com a biblioteca UnRAR da RARLAB, sob sua própria licença
(UnRAR-license.txt, ao lado do programa).
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>RAR archives are read with RARLAB&apos;s UnRAR library, under its own licence
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt in the package).
</source>
        <translation>Arquivos RAR são lidos com a biblioteca UnRAR da RARLAB, sob sua própria licença
(/usr/share/doc/ombrelkastavel/UnRAR-license.txt no pacote).
</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>--on-conflict takes ask, replace, skip or keep-both</source>
        <translation>--on-conflict aceita ask, replace, skip ou keep-both</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>--on-conflict goes with --extract-here or --extract-to</source>
        <translation>--on-conflict acompanha --extract-here ou --extract-to</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--help and --version go alone</source>
        <translation>--help e --version vão sozinhos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--test, --list, --contents and the extraction options exclude each other</source>
        <translation>--test, --list, --contents e as opções de extração excluem umas às outras</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <location filename="../app/console/common_words.h" line="+11"/>
        <source>Archive file not found.</source>
        <translation>Arquivo não encontrado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No archive was named: give the archive to extract after the option.</source>
        <translation>Nenhum arquivo indicado: informe o arquivo a extrair depois da opção.</translation>
    </message>
    <message>
        <location filename="../app/console/console_password.cpp" line="+66"/>
        <source>The password is wrong, or %1 is damaged.</source>
        <extracomment>%1 is the archive&apos;s name in quotes.</extracomment>
        <translation>A senha está errada, ou %1 está danificado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The password is wrong.</source>
        <translation>A senha está errada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password for %1: </source>
        <translation>Senha de %1: </translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <location filename="../tools/write_desktop_entry.cpp" line="+19"/>
        <source>Archive Extractor</source>
        <translation>Extrator de arquivos compactados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract ZIP, 7z, RAR, tar and other archives</source>
        <translation>Extrair arquivos ZIP, 7z, RAR, tar e outros</translation>
    </message>
</context>
<context>
    <name>Disk</name>
    <message>
        <location filename="../extract/common/system_words.cpp" line="+17"/>
        <source>the disk is full.</source>
        <translation>o disco está cheio.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the disk space allowed to you is used up.</source>
        <translation>o espaço em disco reservado para você acabou.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>you have no permission to write there.</source>
        <translation>você não tem permissão para gravar ali.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk can only be read.</source>
        <translation>o disco é somente leitura.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is too long for this disk.</source>
        <translation>o nome é longo demais para este disco.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk reported a fault.</source>
        <translation>o disco informou uma falha.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder of that name is in the way.</source>
        <translation>uma pasta com esse nome está no caminho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>something of that name is in the way.</source>
        <translation>algo com esse nome está no caminho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a file stands where a folder on its way should be.</source>
        <translation>há um arquivo onde deveria haver uma pasta do caminho.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a folder on its way is missing, or the name is too long for this disk.</source>
        <translation>falta uma pasta do caminho, ou o nome é longo demais para este disco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the name is not one this disk takes.</source>
        <translation>este disco não aceita esse nome.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a link on its way leads round in a circle.</source>
        <translation>um link do caminho anda em círculo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk takes no more names for that file.</source>
        <translation>o disco não aceita mais nomes para esse arquivo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for this disk.</source>
        <translation>o arquivo é grande demais para este disco.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is in use.</source>
        <translation>está em uso.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>too many files are open.</source>
        <translation>há arquivos abertos demais.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>there is not enough memory.</source>
        <translation>não há memória suficiente.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it cannot be moved across disks.</source>
        <translation>não pode ser movido entre discos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the system refused it.</source>
        <translation>o sistema recusou.</translation>
    </message>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="+30"/>
        <location line="+212"/>
        <source>Cannot create the file %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Não é possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <location line="-211"/>
        <source>Cannot create the folder %1: %2</source>
        <translation>Não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot create the folder for %1: %2</source>
        <translation>Não é possível criar a pasta de %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the link %1: %2</source>
        <translation>Não é possível criar o link %1: %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <location line="+114"/>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>Cannot create the destination folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is the folder&apos;s path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Não é possível criar a pasta de destino &quot;%1&quot;: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+156"/>
        <source>There is not enough free space to extract %1: it needs %2, and %3 are free.</source>
        <comment>There is not enough free space to extract %1: it needs %2, and %3 is free.</comment>
        <extracomment>%1 is the member&apos;s name in quotes, %2 the size it needs, %3 the size free.</extracomment>
        <translation>
            <numerusform>Não há espaço livre suficiente para extrair %1: são necessários %2, e há %3 livre.</numerusform>
            <numerusform>Não há espaço livre suficiente para extrair %1: são necessários %2, e há %3 livres.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/writing/same_bytes_check.cpp" line="+49"/>
        <source>Cannot read the file %1 that stands in the member&apos;s place.</source>
        <translation>Não é possível ler o arquivo %1 que ocupa o lugar do item.</translation>
    </message>
</context>
<context>
    <name>Extraction</name>
    <message>
        <location filename="../extract/api/archive_handler.cpp" line="+35"/>
        <source>Unsupported archive format: &apos;%1&apos;
Supported: %2</source>
        <extracomment>%1 is the file&apos;s extension; %2 lists every extension this program reads.</extracomment>
        <translation>Formato de arquivo não suportado: &quot;%1&quot;
Suportados: %2</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>This build of the program reads no %1 (its reader is missing).</source>
        <extracomment>%1 is the name of a kind of archive (&quot;7z archive&quot;).</extracomment>
        <translation>Esta versão do programa não lê nenhum %1 (falta o seu leitor).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The archive ends early: its part %1 is missing.</source>
        <translation>O arquivo termina cedo demais: falta a sua parte %1.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/decoded_stream.cpp" line="+113"/>
        <source>The archive is damaged: its compressed data cannot be decoded.</source>
        <translation>O arquivo está danificado: seus dados compactados não podem ser decodificados.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/memory_limit.cpp" line="+56"/>
        <source>The archive needs %1 of memory to be decompressed, more than the %2 this computer allows for it.</source>
        <extracomment>%1 and %2 are sizes.</extracomment>
        <translation>O arquivo precisa de %1 de memória para ser descompactado, mais que os %2 que este computador permite.</translation>
    </message>
    <message>
        <location filename="../extract/codecs/stream_decoders.cpp" line="+36"/>
        <source>The archive is damaged: %1.</source>
        <extracomment>%1 says what of the archive is damaged.</extracomment>
        <translation>O arquivo está danificado: %1.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>a gzip header is missing</source>
        <translation>falta um cabeçalho gzip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip data uses an unknown method</source>
        <translation>seus dados gzip usam um método desconhecido</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+86"/>
        <location line="+79"/>
        <location line="+82"/>
        <location line="+27"/>
        <location line="+33"/>
        <source>There is not enough memory to decompress the archive.</source>
        <translation>Não há memória suficiente para descompactar o arquivo.</translation>
    </message>
    <message>
        <location line="-288"/>
        <source>its gzip data cannot be decoded</source>
        <translation>seus dados gzip não podem ser decodificados</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>its gzip checksum does not match</source>
        <translation>sua soma de verificação gzip não confere</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its gzip size does not match</source>
        <translation>seu tamanho gzip não confere</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>its %1 data cannot be decoded (or its checksum does not match)</source>
        <extracomment>%1 names a compression (xz, LZMA).</extracomment>
        <translation>seus dados %1 não podem ser decodificados (ou sua soma de verificação não confere)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its %1 data cannot be decoded</source>
        <translation>seus dados %1 não podem ser decodificados</translation>
    </message>
    <message>
        <location line="+230"/>
        <location line="+19"/>
        <source>its Zstandard data cannot be decoded</source>
        <translation>seus dados Zstandard não podem ser decodificados</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+106"/>
        <source>Refused to extract %1: %2.</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it was refused.</extracomment>
        <translation>Extração de %1 recusada: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Testing %1 failed: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why its test failed.</extracomment>
        <translation>O teste de %1 falhou: %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="+529"/>
        <source>The extraction was stopped.</source>
        <translation>A extração foi interrompida.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cannot extract %1: %2</source>
        <extracomment>%1 is the member&apos;s name in quotes, %2 why it failed.</extracomment>
        <translation>Não é possível extrair %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing is written outside the destination folder.</source>
        <translation>Nada é gravado fora da pasta de destino.</translation>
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
        <translation>O arquivo não pode ser lido: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The archive is damaged after %1: %2</source>
        <extracomment>%1 is the last member read whole, in quotes; %2 says what is wrong.</extracomment>
        <translation>O arquivo está danificado depois de %1: %2</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+119"/>
        <source>the data is damaged (its checksum does not match).</source>
        <translation>os dados estão danificados (a soma de verificação não confere).</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+8"/>
        <source>wrong password or damaged data.</source>
        <translation>senha errada ou dados danificados.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.h" line="+15"/>
        <source>the archive ends before its data does: the file is incomplete.</source>
        <translation>o arquivo termina antes dos seus dados: está incompleto.</translation>
    </message>
    <message>
        <location filename="../extract/common/extraction_error.cpp" line="+6"/>
        <source>The archive ends before its data does: the file is incomplete.</source>
        <translation>O arquivo termina antes dos seus dados: está incompleto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the archive ends before its data does (its last %1 are missing).</source>
        <translation>o arquivo termina antes dos seus dados (faltam os últimos %1).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the archive ends before its data does (%1 of its %2 are there).</source>
        <extracomment>%1 and %2 are sizes: what of the member is there, of its whole size.</extracomment>
        <translation>o arquivo termina antes dos seus dados (há %1 de %2).</translation>
    </message>
    <message>
        <location filename="../extract/common/failure_words.cpp" line="+15"/>
        <source>There is not enough memory to go on.</source>
        <translation>Não há memória suficiente para continuar.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files cannot be written: %1</source>
        <translation>Os arquivos não podem ser gravados: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Something went wrong that this program cannot tell in words.</source>
        <translation>Algo deu errado que este programa não sabe dizer em palavras.</translation>
    </message>
    <message>
        <location filename="../extract/common/passwords.cpp" line="+72"/>
        <source>The archive is password-protected, and no password was given.</source>
        <translation>O arquivo é protegido por senha, e nenhuma senha foi informada.</translation>
    </message>
    <message>
        <location filename="../extract/input/random_access_file.cpp" line="+80"/>
        <source>you are not allowed to read it.</source>
        <translation>você não tem permissão para lê-lo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not there.</source>
        <translation>ele não existe.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system refused to open it.</source>
        <translation>o sistema se recusou a abri-lo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot open the archive %1: %2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Cannot read the archive: it changed while it was read.</source>
        <translation>Não é possível ler o arquivo: ele mudou durante a leitura.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+8"/>
        <source>Cannot read the archive.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Cannot read the archive: the disk reported a fault.</source>
        <translation>Não é possível ler o arquivo: o disco informou uma falha.</translation>
    </message>
    <message>
        <location filename="../extract/input/split_sets.cpp" line="+24"/>
        <source>The archive is split into parts, and its part %1 is missing.</source>
        <translation>O arquivo está dividido em partes, e falta a sua parte %1.</translation>
    </message>
    <message>
        <location filename="../extract/loop/extraction_loop.cpp" line="+49"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+24"/>
        <source>the archive is damaged.</source>
        <translation>o arquivo está danificado.</translation>
    </message>
    <message>
        <location line="+101"/>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+34"/>
        <location line="+1"/>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-14"/>
        <source>it is password-protected.</source>
        <translation>ele é protegido por senha.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message numerus="yes">
        <location filename="../extract/loop/member_failures.cpp" line="+37"/>
        <source>Not every member passed the test: %1 of %n members failed.</source>
        <comment>Not every member passed the test: %1 of %n member failed.</comment>
        <extracomment>%1 is how many members failed, %n how many the archive has.</extracomment>
        <translation>
            <numerusform>Nem todos os itens passaram no teste: %1 de %n item falhou.</numerusform>
            <numerusform>Nem todos os itens passaram no teste: %1 de %n itens falharam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>Not every member could be extracted: %1 of %n members failed.</source>
        <comment>Not every member could be extracted: %1 of %n member failed.</comment>
        <translation>
            <numerusform>Nem todos os itens puderam ser extraídos: %1 de %n item falhou.</numerusform>
            <numerusform>Nem todos os itens puderam ser extraídos: %1 de %n itens falharam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+17"/>
        <source>… and %n members besides.</source>
        <comment>… and %n member besides.</comment>
        <translation>
            <numerusform>… e mais %n item.</numerusform>
            <numerusform>… e mais %n itens.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../extract/loop/picked_source.cpp" line="+21"/>
        <source>Nothing was extracted: no member of the archive matches what was picked.</source>
        <translation>Nada foi extraído: nenhum item do arquivo corresponde ao que foi escolhido.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_headers.cpp" line="+20"/>
        <source>The archive cannot be read: its headers are damaged.</source>
        <translation>O arquivo não pode ser lido: seus cabeçalhos estão danificados.</translation>
    </message>
    <message>
        <location filename="../extract/readers/cab/cabinet_set.cpp" line="+31"/>
        <source>The archive cannot be read: the cabinets of its set do not fit together.</source>
        <translation>O arquivo não pode ser lido: os cabinets do seu conjunto não se encaixam.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The archive cannot be read: its set of cabinets is larger than this program&apos;s cabinet reader takes (4 GB, 65,535 files).</source>
        <translation>O arquivo não pode ser lido: seu conjunto de cabinets é maior do que o leitor de cabinets deste programa aceita (4 GB, 65.535 arquivos).</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The archive is a set of cabinets, and its cabinet %1 is missing.</source>
        <translation>O arquivo é um conjunto de cabinets, e falta o seu cabinet %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/chm/chm_source.cpp" line="+29"/>
        <source>The archive is not a compiled help file, or it is damaged.</source>
        <translation>O arquivo não é um arquivo de ajuda compilado, ou está danificado.</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>its data is damaged, or the help file ends before it does.</source>
        <translation>seus dados estão danificados, ou o arquivo de ajuda termina antes deles.</translation>
    </message>
    <message>
        <location filename="../extract/readers/deb/deb_source.cpp" line="+36"/>
        <source>The archive is not a Debian package, or it is damaged.</source>
        <translation>O arquivo não é um pacote Debian, ou está danificado.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_source.cpp" line="+38"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-2"/>
        <source>the archive is cut short or damaged.</source>
        <translation>o arquivo está cortado ou danificado.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The archive ends early, after %1: the file is incomplete.</source>
        <translation>O arquivo termina cedo demais, depois de %1: está incompleto.</translation>
    </message>
    <message>
        <location line="+318"/>
        <source>Out of memory while opening the archive.</source>
        <translation>Sem memória ao abrir o arquivo.</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>The file is not compressed in any way this program reads.</source>
        <translation>O arquivo não está compactado de nenhuma forma que este programa leia.</translation>
    </message>
    <message>
        <location line="+63"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is password-protected and cannot be extracted.</source>
        <translation>O arquivo é protegido por senha e não pode ser extraído.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>its link target cannot be read.</source>
        <translation>o destino do seu link não pode ser lido.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The archive is damaged: a member&apos;s name cannot be read.</source>
        <translation>O arquivo está danificado: o nome de um item não pode ser lido.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/libarchive_words.cpp" line="+3"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-32"/>
        <source>there is not enough memory to read it.</source>
        <translation>não há memória suficiente para lê-lo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it needs a larger dictionary than this program&apos;s RAR reader takes.</source>
        <translation>ele precisa de um dicionário maior do que o leitor RAR deste programa aceita.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+4"/>
        <source>it is stored in a way this program cannot read.</source>
        <translation>ele está armazenado de um jeito que este programa não sabe ler.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>não é um arquivo do tipo que o seu nome diz, ou está danificado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <location line="+1"/>
        <location line="+2"/>
        <location line="+2"/>
        <source>the data is damaged.</source>
        <translation>os dados estão danificados.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Refused to extract a member whose name holds a NUL character: the name would be cut short there, and another file than the one stored would be written.</source>
        <translation>Extração recusada de um item cujo nome contém um caractere NUL: o nome seria cortado ali, e outro arquivo que não o armazenado seria gravado.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The archive lists more than 2,000,000 members, more than any real archive holds; it is not read.</source>
        <translation>O arquivo lista mais de 2.000.000 de itens, mais do que qualquer arquivo real contém; ele não é lido.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The disc image lists more than 500,000 files and folders, more than can be read within its memory bound.</source>
        <translation>A imagem de disco lista mais de 500.000 arquivos e pastas, mais do que pode ser lido dentro do seu limite de memória.</translation>
    </message>
    <message>
        <location filename="../extract/readers/libarchive/seven_zip_lanes.cpp" line="+81"/>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="+201"/>
        <source>The archive is cut short.</source>
        <translation>O arquivo está cortado.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/compound_file.cpp" line="+28"/>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+30"/>
        <location filename="../extract/readers/msi/msi_tables.cpp" line="+31"/>
        <source>The archive is not a Windows Installer package, or it is damaged.</source>
        <translation>O arquivo não é um pacote do Windows Installer, ou está danificado.</translation>
    </message>
    <message>
        <location filename="../extract/readers/msi/msi_source.cpp" line="+127"/>
        <source>The package&apos;s cabinet %1 is missing from it: the package is damaged.</source>
        <translation>Falta no pacote o seu cabinet %1: o pacote está danificado.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The package&apos;s files are in the cabinet %1, which is not beside it.</source>
        <translation>Os arquivos do pacote estão no cabinet %1, que não está ao lado dele.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/rar_volumes.cpp" line="+65"/>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="+21"/>
        <source>The archive is split into volumes, and its volume %1 is missing.</source>
        <translation>O arquivo está dividido em volumes, e falta o seu volume %1.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_members.cpp" line="+114"/>
        <source>it was compressed with a dictionary of %1 MiB, more than the 1024 MiB this program allows.</source>
        <extracomment>%1 is the dictionary&apos;s size; &quot;MiB&quot; as sizes are written elsewhere.</extracomment>
        <translation>ele foi compactado com um dicionário de %1 MiB, mais que os 1024 MiB que este programa permite.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_source.cpp" line="-353"/>
        <source>the archive changed.</source>
        <translation>o arquivo mudou.</translation>
    </message>
    <message>
        <location line="+334"/>
        <source>its link target is too long.</source>
        <translation>o destino do seu link é longo demais.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the password is wrong.</source>
        <translation>a senha está errada.</translation>
    </message>
    <message>
        <location filename="../extract/readers/rar/unrar_words.cpp" line="-18"/>
        <source>the archive cannot be opened.</source>
        <translation>o arquivo não pode ser aberto.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>its volume %1 is missing.</source>
        <translation>falta o seu volume %1.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The archive cannot be read: it is not an archive of the kind its name says, or it is damaged.</source>
        <translation>O arquivo não pode ser lido: não é um arquivo do tipo que o seu nome diz, ou está danificado.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its headers are damaged.</source>
        <translation>seus cabeçalhos estão danificados.</translation>
    </message>
    <message>
        <location filename="../extract/readers/squashfs/squashfs_image.cpp" line="+36"/>
        <source>The archive is not a SquashFS image, or it is damaged.</source>
        <translation>O arquivo não é uma imagem SquashFS, ou está danificado.</translation>
    </message>
    <message>
        <location line="+102"/>
        <source>The SquashFS image is compressed in a way this program does not read.</source>
        <translation>A imagem SquashFS está compactada de um jeito que este programa não lê.</translation>
    </message>
    <message>
        <location filename="../extract/readers/szip/szip_source.cpp" line="+32"/>
        <source>The archive is cut short: it ends inside %1.</source>
        <extracomment>%1 says which field, as &quot;the name of entry 3&quot;.</extracomment>
        <translation>O arquivo está cortado: termina dentro de %1.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>the name length of entry %1</source>
        <translation>o comprimento do nome da entrada %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The name of entry %1 is %2 bytes long; no file name can be that long.</source>
        <translation>O nome da entrada %1 tem %2 bytes; nenhum nome de arquivo pode ser tão longo.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the name of entry %1</source>
        <translation>o nome da entrada %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The name of entry %1 is not valid UTF-8.</source>
        <translation>O nome da entrada %1 não é UTF-8 válido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the data size of %1</source>
        <translation>o tamanho dos dados de %1</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Not a valid SZIP file.</source>
        <translation>Não é um arquivo SZIP válido.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the entry count</source>
        <translation>o número de entradas</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/inflate_ahead.cpp" line="-164"/>
        <source>the data is damaged (its authentication code does not match).</source>
        <translation>os dados estão danificados (o código de autenticação não confere).</translation>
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
        <translation>o arquivo está cortado.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+48"/>
        <location line="+66"/>
        <location filename="../extract/readers/zip/zip_source.cpp" line="-43"/>
        <source>the compressed data is damaged.</source>
        <translation>os dados compactados estão danificados.</translation>
    </message>
    <message>
        <location line="-90"/>
        <source>out of memory.</source>
        <translation>sem memória.</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+61"/>
        <source>it holds more data than its stated size.</source>
        <translation>ele contém mais dados do que o seu tamanho declarado.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory.cpp" line="-97"/>
        <source>The archive&apos;s members overlap: several of them point at the same stored data, as in an archive made to fill the disk (a &quot;ZIP bomb&quot;). Nothing was extracted.</source>
        <translation>Os itens do arquivo se sobrepõem: vários apontam para os mesmos dados armazenados, como num arquivo feito para encher o disco (uma &quot;bomba ZIP&quot;). Nada foi extraído.</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>its local header is damaged.</source>
        <translation>seu cabeçalho local está danificado.</translation>
    </message>
    <message>
        <location filename="../extract/readers/zip/zip_directory_amendments.cpp" line="+71"/>
        <source>it is encrypted with PKWARE&apos;s strong encryption, which this program cannot decrypt.</source>
        <translation>ele é criptografado com a criptografia forte da PKWARE, que este programa não sabe descriptografar.</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../extract/formats/formats.h" line="+28"/>
        <source>SZIP archive</source>
        <translation>Arquivo SZIP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ZIP archive</source>
        <translation>Arquivo ZIP</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>ZIP-based package</source>
        <translation>Pacote baseado em ZIP</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>7-Zip archive</source>
        <translation>Arquivo 7-Zip</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RAR archive</source>
        <translation>Arquivo RAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive</source>
        <translation>Arquivo tar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (gzip)</source>
        <translation>Arquivo tar (gzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (bzip2)</source>
        <translation>Arquivo tar (bzip2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (xz)</source>
        <translation>Arquivo tar (xz)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (Zstandard)</source>
        <translation>Arquivo tar (Zstandard)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZ4)</source>
        <translation>Arquivo tar (LZ4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZMA)</source>
        <translation>Arquivo tar (LZMA)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (lzip)</source>
        <translation>Arquivo tar (lzip)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (compress)</source>
        <translation>Arquivo tar (compress)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tar archive (LZO)</source>
        <translation>Arquivo tar (LZO)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Disk image (ISO 9660)</source>
        <translation>Imagem de disco (ISO 9660)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows cabinet</source>
        <translation>Cabinet do Windows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LHA archive</source>
        <translation>Arquivo LHA</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cpio archive</source>
        <translation>Arquivo cpio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>XAR archive</source>
        <translation>Arquivo XAR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RPM package</source>
        <translation>Pacote RPM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Debian package</source>
        <translation>Pacote Debian</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ar archive (static library)</source>
        <translation>Arquivo ar (biblioteca estática)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compiled help file</source>
        <translation>Arquivo de ajuda compilado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Windows Installer package</source>
        <translation>Pacote do Windows Installer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SquashFS image</source>
        <translation>Imagem SquashFS</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>gzip file</source>
        <translation>Arquivo gzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bzip2 file</source>
        <translation>Arquivo bzip2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>xz file</source>
        <translation>Arquivo xz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zstandard file</source>
        <translation>Arquivo Zstandard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZ4 file</source>
        <translation>Arquivo LZ4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LZMA file</source>
        <translation>Arquivo LZMA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>lzip file</source>
        <translation>Arquivo lzip</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>compress file</source>
        <translation>Arquivo compress</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>LZO file</source>
        <translation>Arquivo LZO</translation>
    </message>
</context>
<context>
    <name>Paths</name>
    <message>
        <location filename="../extract/writing/destination_folder.cpp" line="-143"/>
        <source>the folder %1 on its way is a link</source>
        <translation>a pasta %1 no seu caminho é um link</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the link %1 would then lead outside the destination folder, so it was removed</source>
        <translation>o link %1 levaria então para fora da pasta de destino, por isso foi removido</translation>
    </message>
    <message>
        <location line="+218"/>
        <source>it links to %1, which leads through the link %2</source>
        <translation>ele aponta para %1, que passa pelo link %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file it links to, %1, was not extracted before it.</source>
        <translation>o arquivo para o qual ele aponta, %1, não foi extraído antes dele.</translation>
    </message>
    <message>
        <location filename="../extract/writing/link_guard.cpp" line="+86"/>
        <source>the archive&apos;s links lead through one another too often to be checked</source>
        <translation>os links do arquivo passam uns pelos outros vezes demais para serem verificados</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it leads out of the destination folder through the links on its way</source>
        <translation>ele sai da pasta de destino pelos links do seu caminho</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>it leads through the link %1, which points outside the destination folder</source>
        <translation>ele passa pelo link %1, que aponta para fora da pasta de destino</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>it leads through too many links</source>
        <translation>ele passa por links demais</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>the link %1 would lead outside the destination folder through it</source>
        <translation>o link %1 levaria para fora da pasta de destino através dele</translation>
    </message>
    <message>
        <location filename="../extract/writing/path_gate.cpp" line="+46"/>
        <location line="+39"/>
        <source>it contains &apos;:&apos;, which Windows reads as a data stream</source>
        <translation>ele contém &quot;:&quot;, que o Windows lê como um fluxo de dados</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>it contains a character that Windows does not allow in file names</source>
        <translation>ele contém um caractere que o Windows não permite em nomes de arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is a reserved device name on Windows</source>
        <translation>%1 é um nome de dispositivo reservado no Windows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a name ending in a dot or a blank would be renamed by Windows</source>
        <translation>o Windows renomearia um nome terminado em ponto ou espaço</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it is a device path</source>
        <translation>é um caminho de dispositivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a network path</source>
        <translation>é um caminho de rede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is an absolute path</source>
        <translation>é um caminho absoluto</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it names a drive</source>
        <translation>ele indica uma unidade</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it contains a NUL character</source>
        <translation>ele contém um caractere NUL</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>it climbs out of the destination folder (&apos;..&apos;)</source>
        <translation>ele sai da pasta de destino (&quot;..&quot;)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>it names no file</source>
        <translation>ele não indica nenhum arquivo</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>it links to %1 (%2)</source>
        <extracomment>%1 is where the link leads, in quotes; %2 why that is refused.</extracomment>
        <translation>ele aponta para %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <location filename="../shell/context_menu.cpp" line="+160"/>
        <source>Thunar shows the change once it is started again: close its windows, or run &quot;thunar -q&quot;.</source>
        <translation>O Thunar mostra a mudança quando for iniciado de novo: feche suas janelas, ou execute &quot;thunar -q&quot;.</translation>
    </message>
    <message>
        <location filename="../shell/context_menu.h" line="+38"/>
        <source>Open with %1</source>
        <translation>Abrir com %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract here</source>
        <translation>Extrair aqui</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract to folder</source>
        <translation>Extrair para pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show contents</source>
        <translation>Mostrar conteúdo</translation>
    </message>
    <message>
        <location filename="../shell/file_change_set.cpp" line="+25"/>
        <source>Cannot create the folder &apos;%1&apos;: %2</source>
        <extracomment>%1 is a path, %2 why (a sentence of the disk&apos;s).</extracomment>
        <translation>Não é possível criar a pasta &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Não é possível gravar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot remove &apos;%1&apos;: %2</source>
        <translation>Não é possível remover &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location filename="../shell/file_manager_entries.cpp" line="+235"/>
        <source>Cannot read &apos;%1&apos;.</source>
        <translation>Não é possível ler &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&apos;%1&apos; is not well-formed XML (%2), so it was left as it is and nothing was changed.</source>
        <extracomment>%1 is the file&apos;s path, %2 where it breaks.</extracomment>
        <translation>&quot;%1&quot; não é XML bem formado (%2), por isso foi deixado como estava e nada foi alterado.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&apos;%1&apos; is a link to a file that is not there, so it was left as it is and nothing was changed.</source>
        <translation>&quot;%1&quot; é um link para um arquivo que não existe, por isso foi deixado como estava e nada foi alterado.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cannot change &apos;%1&apos;: %2; it was left as it is and nothing was changed.</source>
        <translation>Não é possível alterar &quot;%1&quot;: %2; foi deixado como estava e nada foi alterado.</translation>
    </message>
    <message>
        <location filename="../shell/thunar_actions.cpp" line="+139"/>
        <source>uca.xml is not well-formed XML (%1)</source>
        <translation>uca.xml não é XML bem formado (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the changed uca.xml would not be well-formed XML (%1)</source>
        <translation>o uca.xml alterado não seria XML bem formado (%1)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>it cannot be read as XML</source>
        <translation>ele não pode ser lido como XML</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it breaks at line %1</source>
        <translation>ele quebra na linha %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its root element is not &lt;actions&gt;</source>
        <translation>seu elemento raiz não é &lt;actions&gt;</translation>
    </message>
    <message>
        <location filename="../shell/win_registry.cpp" line="+34"/>
        <source>Cannot set a value of &apos;%1&apos;</source>
        <translation>Não é possível definir um valor de &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot open or create &apos;%1&apos;</source>
        <translation>Não é possível abrir nem criar &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+20"/>
        <source>Cannot open &apos;%1&apos;</source>
        <translation>Não é possível abrir &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Cannot delete &apos;%1&apos;</source>
        <translation>Não é possível excluir &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Cannot read &apos;%1&apos;</source>
        <translation>Não é possível ler &quot;%1&quot;</translation>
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
            <numerusform>%n bytes</numerusform>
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
        <translation>A pasta %1 do arquivo não pode ser criada: há um arquivo com esse nome na pasta de destino.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A folder named %1 is where the archive&apos;s file goes. A folder is never replaced.</source>
        <translation>Uma pasta chamada %1 está onde vai o arquivo. Uma pasta nunca é substituída.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A link named %1 is already in the destination folder.</source>
        <translation>Um link chamado %1 já está na pasta de destino.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 is already in the destination folder, the same size but with other contents.</source>
        <translation>%1 já está na pasta de destino, do mesmo tamanho mas com outro conteúdo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 is already in the destination folder.</source>
        <translation>%1 já está na pasta de destino.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>modified %1</source>
        <extracomment>%1 is a date and time.</extracomment>
        <translation>modificado em %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (newer)</source>
        <translation>modificado em %1 (mais novo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>modified %1 (older)</source>
        <translation>modificado em %1 (mais antigo)</translation>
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
        <translation>Já existe – %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the folder:</source>
        <translation>Na pasta:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>From the archive:</source>
        <translation>Do arquivo:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Do the same for the rest of this archive</source>
        <translation>Fazer o mesmo com o resto deste arquivo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keep both</source>
        <translation>Manter ambos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Put the archive&apos;s one in its place</source>
        <translation>Colocar o do arquivo no lugar dele</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A folder is never replaced</source>
        <translation>Uma pasta nunca é substituída</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extract the archive&apos;s one beside it, under a new name</source>
        <translation>Extrair o do arquivo ao lado, com um nome novo</translation>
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
        <translation>Tamanho</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Packed</source>
        <translation>Compactado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Link → %1</source>
        <translation>Link → %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hard link → %1</source>
        <translation>Link físico → %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Special file</source>
        <translation>Arquivo especial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password-protected</source>
        <translation>Protegido por senha</translation>
    </message>
</context>
<context>
    <name>ok::ContentsWindow</name>
    <message>
        <location filename="../app/windows/contents_window.cpp" line="+120"/>
        <location line="+2"/>
        <source>Filter by name</source>
        <translation>Filtrar por nome</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Extract…</source>
        <translation>&amp;Extrair…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract the selected members (all of them when none is selected)</source>
        <translation>Extrair os itens selecionados (todos quando nenhum está selecionado)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check every member of the archive, writing nothing</source>
        <translation>Verificar cada item do arquivo, sem gravar nada</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Archive contents</source>
        <translation>Conteúdo do arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folders and files the archive holds, with their sizes and times</source>
        <translation>As pastas e arquivos que o arquivo contém, com seus tamanhos e datas</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+272"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-230"/>
        <source>%1 member · %2</source>
        <extracomment>%1 is the count of members, %2 their total size.</extracomment>
        <translation>%1 item · %2</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%1 members · %2</source>
        <translation>
            <numerusform>%1 item · %2</numerusform>
            <numerusform>%1 itens · %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Reading the archive…</source>
        <translation>Lendo o arquivo…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cannot show the contents</source>
        <translation>Não é possível mostrar o conteúdo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 · reading stopped</source>
        <translation>%1 · leitura interrompida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not shown: no password was given for %1</source>
        <translation>Não mostrado: nenhuma senha foi informada para %1</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Reading the archive… %1 member</source>
        <translation>Lendo o arquivo… %1 item</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Reading the archive… %1 members</source>
        <translation>
            <numerusform>Lendo o arquivo… %1 item</numerusform>
            <numerusform>Lendo o arquivo… %1 itens</numerusform>
        </translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Nothing matches the filter: there is nothing to extract.</source>
        <translation>Nada corresponde ao filtro: não há nada para extrair.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Extract to</source>
        <translation>Extrair para</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Done  →  %1</source>
        <translation>Concluído  →  %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+66"/>
        <location line="+34"/>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <location line="-99"/>
        <location line="+100"/>
        <source>Extraction error</source>
        <translation>Erro de extração</translation>
    </message>
    <message>
        <location line="-97"/>
        <source>Stopped: the members written whole are kept.</source>
        <translation>Interrompido: os itens gravados por inteiro são mantidos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Pulado: nenhuma senha foi informada para %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&apos;%1&apos; is whole: every member passed its check.</source>
        <translation>&quot;%1&quot; está íntegro: cada item passou na verificação.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+4"/>
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Damaged: %1</source>
        <translation>Danificado: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test stopped.</source>
        <translation>Teste interrompido.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Not tested: no password was given for %1</source>
        <translation>Não testado: nenhuma senha foi informada para %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+13"/>
        <location line="+7"/>
        <source>Cannot open the member</source>
        <translation>Não é possível abrir o item</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>No private temporary folder could be made to open it in.</source>
        <translation>Não foi possível criar uma pasta temporária privada para abri-lo.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>No application was found to open &apos;%1&apos; from %2.</source>
        <translation>Nenhum aplicativo foi encontrado para abrir &quot;%1&quot; de %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Extracting from %1…</source>
        <translation>Extraindo de %1…</translation>
    </message>
</context>
<context>
    <name>ok::ExtractionQueue</name>
    <message>
        <location filename="../app/jobs/extraction_queue.cpp" line="+73"/>
        <source>skipped: password not given</source>
        <translation>pulado: senha não informada</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1 of %2</source>
        <extracomment>Which archive of how many is extracting.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>• … and %n more</source>
        <translation>
            <numerusform>• … e mais %n</numerusform>
            <numerusform>• … e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+16"/>
        <source>The extraction was stopped: %1 of %n archives were not extracted in full:</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>A extração foi interrompida: %1 de %n arquivo não foi extraído por inteiro:</numerusform>
            <numerusform>A extração foi interrompida: %1 de %n arquivos não foram extraídos por inteiro:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 of %n archives could not be extracted:
</source>
        <extracomment>%1 is how many of the %n archives.</extracomment>
        <translation>
            <numerusform>%1 de %n arquivo não pôde ser extraído:
</numerusform>
            <numerusform>%1 de %n arquivos não puderam ser extraídos:
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ok::MainWindow</name>
    <message>
        <location filename="../app/windows/main_window.cpp" line="+111"/>
        <source>Extract</source>
        <translation>Extrair</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>All supported archives</source>
        <translation>Todos os arquivos suportados</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Parts of split archives</source>
        <translation>Partes de arquivos divididos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Skipped: no password was given for %1</source>
        <translation>Pulado: nenhuma senha foi informada para %1</translation>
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
        <translation>Escolher arquivo</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Select destination folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+22"/>
        <source>File not found</source>
        <translation>Arquivo não encontrado</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+22"/>
        <source>Archive not found:
%1</source>
        <translation>Arquivo não encontrado:
%1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>No archive</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please select an archive file.</source>
        <translation>Escolha um arquivo compactado.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Starting …</source>
        <translation>Iniciando …</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Stopped: %1 was not extracted in full</source>
        <translation>Interrompido: %1 não foi extraído por inteiro</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Extraction stopped</source>
        <translation>Extração interrompida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&apos;%1&apos; was not extracted in full: the extraction was stopped when the window closed. The files written whole are kept.</source>
        <translation>&quot;%1&quot; não foi extraído por inteiro: a extração foi interrompida quando a janela foi fechada. Os arquivos gravados por inteiro são mantidos.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Done  →  %1</source>
        <translation>Concluído  →  %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extracted to:
%1</source>
        <translation>Extraído para:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Extraction error</source>
        <translation>Erro de extração</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cannot open the folder</source>
        <translation>Não é possível abrir a pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No file manager could be started to show the folder:
%1</source>
        <translation>Nenhum gerenciador de arquivos pôde ser iniciado para mostrar a pasta:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Context menu registered</source>
        <translation>Menu de contexto registrado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu installed for every archive format this program reads.</source>
        <translation>Menu do clique direito instalado para cada formato de arquivo que este programa lê.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Context menu removed</source>
        <translation>Menu de contexto removido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right-click menu entries removed.</source>
        <translation>As entradas do menu do clique direito foram removidas.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Registry error</source>
        <translation>Erro do registro</translation>
    </message>
    <message>
        <location filename="../app/windows/main_window_layout.cpp" line="-216"/>
        <source>Extract to sub-folder  (same name as archive)</source>
        <translation>Extrair para subpasta  (mesmo nome do arquivo)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract here  (same folder as archive)</source>
        <translation>Extrair aqui  (mesma pasta do arquivo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose custom folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>Extraction settings</source>
        <translation>Configurações de extração</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>ARCHIVE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select .szip  .zip  .7z  or  .rar  file</source>
        <translation>Escolha um arquivo .szip  .zip  .7z  ou  .rar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click Browse or drag an archive here</source>
        <translation>Clique em Procurar ou arraste um arquivo para cá</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Contents…</source>
        <translation>Conteúdo…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>See what the archive holds and extract only some of it</source>
        <translation>Ver o que o arquivo contém e extrair só uma parte</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>DESTINATION</source>
        <translation>DESTINO</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Extract to folder</source>
        <translation>Extrair para a pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto-filled from archive name</source>
        <translation>Preenchido a partir do nome do arquivo</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Extraction progress</source>
        <translation>Progresso da extração</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Register right-click context menu  (.szip .zip .7z .rar)</source>
        <translation>Registrar o menu de contexto do clique direito  (.szip .zip .7z .rar)</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Browse …</source>
        <translation>Procurar …</translation>
    </message>
</context>
<context>
    <name>ok::PasswordDialog</name>
    <message>
        <location filename="../app/windows/password_dialog.cpp" line="+20"/>
        <source>The password is wrong, or &apos;%1&apos; is damaged. Enter the password again to retry:</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>A senha está errada, ou &quot;%1&quot; está danificado. Digite a senha de novo para tentar outra vez:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The password is wrong. Enter the password of &apos;%1&apos;:</source>
        <translation>A senha está errada. Digite a senha de &quot;%1&quot;:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&apos;%1&apos; is password-protected. Enter its password:</source>
        <translation>&quot;%1&quot; é protegido por senha. Digite a senha:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Password – %1</source>
        <translation>Senha – %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show characters</source>
        <translation>Mostrar caracteres</translation>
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
        <translation>%1 de %2</translation>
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
        <translation>faltam %1</translation>
    </message>
</context>
<context>
    <name>ok::SilentProgressWindow</name>
    <message>
        <location filename="../app/windows/silent_progress_window.cpp" line="+76"/>
        <location line="+77"/>
        <source>%1 – Extracting …</source>
        <translation>%1 – Extraindo …</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Extraction progress</source>
        <translation>Progresso da extração</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+78"/>
        <source>Preparing …</source>
        <translation>Preparando …</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Extracting  %1</source>
        <extracomment>%1 is the archive&apos;s name.</extracomment>
        <translation>Extraindo  %1</translation>
    </message>
    <message>
        <location line="+73"/>
        <location line="+26"/>
        <source>Extraction error</source>
        <translation>Erro de extração</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>%1 – Done</source>
        <translation>%1 – Concluído</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Extraction stopped</source>
        <translation>Extração interrompida</translation>
    </message>
</context>
</TS>
