"""Archives whose headers lie about counts, sizes and places, written byte
by byte (no archiver makes them): for ./scripts/memory-bound."""
import lzma
import struct
import zlib


# 7z ---------------------------------------------------------------------

def number(value):
    """7z's variable-length number: a first byte whose leading ones count the bytes after it."""
    if value < 0x80:
        return bytes([value])
    for extra in range(1, 9):
        if extra == 8:
            return b"\xFF" + value.to_bytes(8, "little")
        if value < (1 << (8 * extra + 7 - extra)):
            first = ((0xFF << (8 - extra)) & 0xFF) | (value >> (8 * extra))
            return bytes([first]) + (value & ((1 << (8 * extra)) - 1)).to_bytes(extra, "little")


def bit_vector(count):
    return b"\xFF" * (count // 8) + (bytes([(0xFF << (8 - count % 8)) & 0xFF]) if count % 8 else b"")


def streams_info(pack_sizes, coder, unpack_size, folder_crc=None, substream_crc=None):
    out = b"\x06" + number(0) + number(len(pack_sizes)) + b"\x09" + b"".join(number(s) for s in pack_sizes) + b"\x00"
    out += b"\x07\x0B" + number(1) + b"\x00" + coder + b"\x0C" + number(unpack_size)
    if folder_crc is not None:
        out += b"\x0A\x01" + struct.pack("<I", folder_crc)
    out += b"\x00"
    if substream_crc is not None:
        out += b"\x08\x0A\x01" + struct.pack("<I", substream_crc) + b"\x00"
    return out + b"\x00"


def lzma_coder(dict_size):
    props = bytes([93]) + struct.pack("<I", dict_size)  # lc=3 lp=0 pb=2
    return number(1) + bytes([0x20 | 3]) + b"\x03\x01\x01" + number(len(props)) + props


def lzma2_coder(prop_byte):
    return number(1) + bytes([0x20 | 1]) + b"\x21" + number(1) + bytes([prop_byte])


def seven_zip(packed, next_header):
    start = struct.pack("<QQI", len(packed), len(next_header), zlib.crc32(next_header))
    return b"7z\xBC\xAF\x27\x1C\x00\x04" + struct.pack("<I", zlib.crc32(start)) + start + packed + next_header


def seven_zip_many_entries(count):
    """A header, LZMA-compressed into a few hundred bytes, listing `count` folders named "a"."""
    names = "a\0".encode("utf-16-le") * count
    header = (b"\x01\x05" + number(count) + b"\x0E" + number(len(bit_vector(count))) + bit_vector(count) +
              b"\x11" + number(len(names) + 1) + b"\x00" + names + b"\x00\x00")
    filters = [{"id": lzma.FILTER_LZMA1, "dict_size": 1 << 20, "lc": 3, "lp": 0, "pb": 2}]
    packed = lzma.compress(header, format=lzma.FORMAT_RAW, filters=filters)
    encoded = b"\x17" + streams_info([len(packed)], lzma_coder(1 << 20), len(header), folder_crc=zlib.crc32(header))
    return seven_zip(packed, encoded)


def seven_zip_huge_dictionary(prop_byte=37):
    """One small file whose LZMA2 coder declares a dictionary of 1.5 GiB (37)."""
    data = b"hello\n" * 10
    packed = lzma.compress(data, format=lzma.FORMAT_RAW, filters=[{"id": lzma.FILTER_LZMA2, "dict_size": 1 << 20}])
    names = "a.txt\0".encode("utf-16-le")
    header = (b"\x01\x04" + streams_info([len(packed)], lzma2_coder(prop_byte), len(data), substream_crc=zlib.crc32(data)) +
              b"\x05" + number(1) + b"\x11" + number(len(names) + 1) + b"\x00" + names + b"\x00\x00")
    return seven_zip(packed, header)


def seven_zip_encrypted_header(cycles_power):
    """A header encrypted with 7-Zip's AES alone (as 7-Zip encrypts a small one) whose key takes
    2^cycles_power rounds of SHA-256 to make; what it decrypts to is noise, so any password fails."""
    iv = bytes(range(16))
    props = bytes([0x40 | cycles_power, 0x0F]) + iv  # an IV of 16 bytes, no salt
    coder = number(1) + bytes([0x20 | 4]) + b"\x06\xF1\x07\x01" + number(len(props)) + props
    packed = bytes((i * 151 + 7) & 0xFF for i in range(32))
    return seven_zip(packed, b"\x17" + streams_info([len(packed)], coder, len(packed)))


# ZIP --------------------------------------------------------------------

def zip_local(name, data, method=0, size=None, crc=None):
    size = len(data) if size is None else size
    crc = zlib.crc32(data) if crc is None else crc
    return struct.pack("<IHHHHHIIIHH", 0x04034b50, 20, 0, method, 0, 0x21, crc, len(data), size, len(name), 0) + name + data


def zip_central(name, offset, packed, method=0, size=None, crc=0, mode=0o100644):
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014b50, 0x0314, 20, 0, method, 0, 0x21, crc, packed,
                       packed if size is None else size, len(name), 0, 0, 0, 0, mode << 16, offset) + name


def zip_end(count, directory_size, directory_offset):
    end = struct.pack("<IHHHHIIH", 0x06054b50, 0, 0, min(count, 0xFFFF), min(count, 0xFFFF),
                      directory_size, directory_offset, 0)
    if count <= 0xFFFF:
        return end
    zip64 = struct.pack("<IQHHIIQQQQ", 0x06064b50, 44, 45, 45, 0, 0, count, count, directory_size, directory_offset)
    locator = struct.pack("<IIQI", 0x07064b50, 0, directory_offset + directory_size, 1)
    return zip64 + locator + end


def zip_many_folders(count):
    """`count` folder members, each with its own local header."""
    local = zip_local(b"a/", b"")
    central = b"".join(zip_central(b"a/", i * len(local), 0, mode=0o40755) for i in range(count))
    return local * count + central + zip_end(count, len(central), len(local) * count)


def zip_overlapping(count, size=64 << 10):
    """`count` members sharing one small deflated member: 1 KB of headers, count * size written."""
    data = bytes(size)
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(data) + packer.flush()
    local = zip_local(b"x", packed, 8, size, zlib.crc32(data))
    central = b"".join(zip_central(b"x%04d" % i, 0, len(packed), 8, size, zlib.crc32(data)) for i in range(count))
    return local + central + zip_end(count, len(central), len(local))


# RAR --------------------------------------------------------------------

def vint(value):
    out = b""
    while True:
        byte, value = value & 0x7F, value >> 7
        out += bytes([byte | (0x80 if value else 0)])
        if not value:
            return out


def rar5_header(header_type, flags, rest):
    body = vint(header_type) + vint(flags) + rest
    sized = vint(len(body)) + body
    return struct.pack("<I", zlib.crc32(sized)) + sized


def rar5_looping_volume():
    """A RAR5 file that says it is a volume, then a header whose data size
    brings a walk over the headers back to that header, over and over."""
    main = rar5_header(1, 0, vint(0x0001))
    def service(data_size):
        return rar5_header(3, 0x0002, vint(data_size) + vint(0) * 5 + vint(1) + b"x")
    length = len(service(1 << 63))
    return b"Rar!\x1A\x07\x01\x00" + main + service((1 << 64) - length)


# ISO 9660 ---------------------------------------------------------------

SECTOR = 2048


def both16(value):
    return struct.pack("<H", value) + struct.pack(">H", value)


def both32(value):
    return struct.pack("<I", value) + struct.pack(">I", value)


def iso_record(name, extent, size, folder=False):
    """One directory record; `name` b"\\0" is ".", b"\\1" is ".."."""
    body = (both32(extent) + both32(size) + bytes([124, 1, 1, 0, 0, 0, 0]) + bytes([2 if folder else 0, 0, 0]) +
            both16(1) + bytes([len(name)]) + name)
    record = bytes([33 + len(name) + (1 - len(name) % 2)]) + b"\0" + body
    return record + (b"\0" if len(name) % 2 == 0 else b"")


def iso_directory(records):
    """Records laid into sectors, none across a sector's end."""
    pieces = []
    used = 0  # of the current sector
    for record in records:
        if used + len(record) > SECTOR:
            pieces.append(bytes(SECTOR - used))
            used = 0
        pieces.append(record)
        used += len(record)
    pieces.append(bytes(-used % SECTOR))
    return b"".join(pieces)


def iso_image(folders):
    """A plain ISO 9660 image (no Rock Ridge, no Joliet): `folders` is a list of
    (name, records builder); the root holds each folder, each folder the
    records its builder makes from (own extent, root extent)."""
    root_extent = 20
    extents = []
    at = root_extent + 1
    sizes = []
    bodies = []
    for name, make in folders:
        extents.append(at)
        body = iso_directory([iso_record(b"\0", at, 0, True), iso_record(b"\1", root_extent, SECTOR, True)] +
                             make(at, root_extent))
        bodies.append(body)
        sizes.append(len(body))
        at += len(body) // SECTOR
    root = iso_directory([iso_record(b"\0", root_extent, SECTOR, True), iso_record(b"\1", root_extent, SECTOR, True)] +
                         [iso_record(name, extent, size, True) for (name, _), extent, size in zip(folders, extents, sizes)])
    assert len(root) == SECTOR, "the root's records must fit one sector"
    volume = at
    pvd = bytearray(SECTOR)
    pvd[0:7] = b"\x01CD001\x01"
    pvd[80:88] = both32(volume)
    pvd[120:124] = both16(1)
    pvd[124:128] = both16(1)
    pvd[128:132] = both16(SECTOR)
    pvd[132:140] = both32(10)
    pvd[140:144] = struct.pack("<I", 18)
    pvd[148:152] = struct.pack(">I", 19)
    pvd[156:190] = iso_record(b"\0", root_extent, SECTOR, True)
    pvd[813:830] = b"2024010100000000\0"
    pvd[881] = 1
    terminator = bytearray(SECTOR)
    terminator[0:7] = b"\xFFCD001\x01"
    path_l = bytes([1, 0]) + struct.pack("<I", root_extent) + struct.pack("<H", 1) + b"\0\0"
    path_m = bytes([1, 0]) + struct.pack(">I", root_extent) + struct.pack(">H", 1) + b"\0\0"
    return (bytes(16 * SECTOR) + bytes(pvd) + bytes(terminator) + path_l + bytes(SECTOR - len(path_l)) + path_m +
            bytes(SECTOR - len(path_m)) + root + b"".join(bodies))


def iso_many_files(count):
    """One folder of `count` empty files: a few bytes of directory each, a
    record of the reader's each."""
    return iso_image([(b"D", lambda own, root: [iso_record(b"F%07d.;1" % i, 0, 0) for i in range(count)])])


# tar --------------------------------------------------------------------

def tar_links_through_one_place(links, replacements):
    """`links` links whose way passes through "hub", then "hub" made again
    `replacements` times, leading to "d" and "e" by turns: each change has
    every link through it checked."""
    import io
    import tarfile
    buffer = io.BytesIO()
    with tarfile.open(fileobj=buffer, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        for name in ("d", "e"):
            folder = tarfile.TarInfo(name)
            folder.type = tarfile.DIRTYPE
            tar.addfile(folder)
        for i in range(links):
            link = tarfile.TarInfo(f"l{i}")
            link.type = tarfile.SYMTYPE
            link.linkname = "hub/x"
            tar.addfile(link)
        for turn in range(replacements):
            hub = tarfile.TarInfo("hub")
            hub.type = tarfile.SYMTYPE
            hub.linkname = "de"[turn % 2]
            tar.addfile(hub)
    return buffer.getvalue()


def tar_number(value, width):
    """A tar number field: octal where it fits, else base-256."""
    if value < 8 ** (width - 1):
        return b"%0*o\0" % (width - 1, value)
    return bytes([0x80]) + value.to_bytes(width - 1, "big")


def tar_sparse_member(name, size, offset, data):
    """A GNU "old" sparse member of `size` bytes storing `data` at `offset`."""
    header = bytearray(512)
    header[0:len(name)] = name
    header[100:108] = tar_number(0o644, 8)
    header[108:116] = tar_number(0, 8)
    header[116:124] = tar_number(0, 8)
    header[124:136] = tar_number(len(data), 12)
    header[136:148] = tar_number(1700000000, 12)
    header[156] = ord("S")
    header[257:265] = b"ustar  \0"
    header[386:398] = tar_number(offset, 12)
    header[398:410] = tar_number(len(data), 12)
    header[483:495] = tar_number(size, 12)
    header[148:156] = b" " * 8
    header[148:156] = b"%06o\0 " % sum(header)
    return bytes(header) + data + bytes(-len(data) % 512)


# Compressors ------------------------------------------------------------

def gzip_name_never_ends(size):
    """A gzip header whose file name runs to the end of the file."""
    return b"\x1f\x8b\x08\x08\0\0\0\0\0\x03" + b"n" * size


def xz_dictionary(coded, data=b"hello\n" * 1000):
    """An .xz whose block's LZMA2 dictionary is `coded` (37: 1.5 GiB)."""
    xz = bytearray(lzma.compress(data, format=lzma.FORMAT_XZ, preset=0))
    header_size = (xz[12] + 1) * 4
    properties = xz.index(b"\x21\x01", 12) + 2
    xz[properties] = coded
    xz[12 + header_size - 4:12 + header_size] = struct.pack("<I", zlib.crc32(bytes(xz[12:12 + header_size - 4])))
    return bytes(xz)


def lzma_alone_dictionary(dictionary, size_known, data=b"hello\n" * 1000):
    """An .lzma of `dictionary`, its data's size stated or not."""
    alone = bytearray(lzma.compress(data, format=lzma.FORMAT_ALONE, preset=0))
    alone[1:5] = struct.pack("<I", dictionary)
    alone[5:13] = struct.pack("<Q", len(data) if size_known else (1 << 64) - 1)
    return bytes(alone)


def lzip_dictionary(coded, members=1, data=b"hello\n" * 1000):
    """An .lz of `members` members whose coded dictionary size is `coded` (29: 512 MiB)."""
    filters = [{"id": lzma.FILTER_LZMA1, "dict_size": 1 << 16, "lc": 3, "lp": 0, "pb": 2}]
    stream = lzma.compress(data, format=lzma.FORMAT_RAW, filters=filters)
    member = b"LZIP\x01" + bytes([coded]) + stream
    member += struct.pack("<IQQ", zlib.crc32(data), len(data), len(member) + 20)
    return member * members


def zstd_window(window_log, data=b"hello\n" * 1000):
    """A Zstandard frame of no stated size, its window 2^window_log, its data one raw block."""
    block = struct.pack("<I", 1 | (len(data) << 3))[:3]  # last block, raw
    return b"\x28\xb5\x2f\xfd" + bytes([0x00, (window_log - 10) << 3]) + block + data


# SquashFS -----------------------------------------------------------------

def squashfs_image(folders, files=()):
    """A SquashFS image, its metadata stored uncompressed: `folders` a list
    of listings, one per folder inode (the first the root), each a list of
    (name, "folder", index) or (name, "file", index); `files` the file
    inodes, each (stated size, block sizes stored)."""
    inode_size_folder, inode_size_file = 32, 56
    places, at = [], 0
    for _ in folders:
        places.append(at)
        at += inode_size_folder
    file_places = []
    for _, blocks in files:
        file_places.append(at)
        at += inode_size_file + 4 * len(blocks)
    listings, listing_places, at = [], [], 0
    for entries in folders:
        listing = b""
        if entries:
            listing = struct.pack("<III", len(entries) - 1, 0, 1)
            for name, kind, index in entries:
                offset = places[index] if kind == "folder" else file_places[index]
                listing += struct.pack("<HhHH", offset, 0, 1 if kind == "folder" else 2, len(name) - 1) + name
        listings.append(listing)
        listing_places.append(at)
        at += len(listing)
    inodes = b""
    for number, (listing, place) in enumerate(zip(listings, listing_places)):
        inodes += struct.pack("<HHHHII", 1, 0o755, 0, 0, 0, number + 1)
        inodes += struct.pack("<IIHHI", 0, 2, len(listing) + 3, place, 1)
    for number, (size, blocks) in enumerate(files):
        inodes += struct.pack("<HHHHII", 9, 0o644, 0, 0, 0, len(folders) + number + 1)
        inodes += struct.pack("<QQQIIII", 96, size, 0, 1, 0xFFFFFFFF, 0, 0xFFFFFFFF)
        inodes += b"".join(struct.pack("<I", b) for b in blocks)
    directory = b"".join(listings)

    def metadata(data):
        out = b""
        for start in range(0, max(len(data), 1), 8192):
            chunk = data[start:start + 8192]
            out += struct.pack("<H", 0x8000 | len(chunk)) + chunk
        return out

    inode_table = 96
    directory_table = inode_table + len(metadata(inodes))
    end = directory_table + len(metadata(directory))
    none = (1 << 64) - 1
    super_block = struct.pack("<IIIIIHHHHHHQQQQQQQQ", 0x73717368, len(folders) + len(files), 0, 1 << 17, 0, 1, 17,
                              0x0B, 1, 4, 0, 0, end, end, none, inode_table, directory_table, none, none)
    return super_block + metadata(inodes) + metadata(directory)


def squashfs_huge_file():
    """A file stated 2^62 bytes, which lists one block of its 2^45."""
    return squashfs_image([[(b"big", "file", 0)]], [(1 << 62, [0])])


def squashfs_folder_in_itself():
    return squashfs_image([[(b"again", "folder", 0)]])


def squashfs_folders_listed_twice(depth):
    """Each folder holding the next twice: 2^depth ways down a tree of depth + 1 folders."""
    folders = [[(b"a", "folder", i + 1), (b"b", "folder", i + 1)] for i in range(depth)] + [[]]
    return squashfs_image(folders)


# Compound files (Windows Installer packages) -------------------------------

def compound_file(streams, loop=False):
    """A compound file of 512-byte sectors holding `streams` (name, bytes)
    in its root, every stream in sectors of its own (the small ones padded
    to 4 KiB, past the mini stream's limit, so that none lies there);
    `loop`: the directory's chain comes back to its first sector."""
    sector = 512
    padded = [(name, data + bytes(max(0, 4096 - len(data)))) for name, data in streams]
    sectors, fat, starts = [], [], []

    def place(data):
        count = max(1, -(-len(data) // sector))
        first = len(sectors)
        for i in range(count):
            sectors.append(data[i * sector:(i + 1) * sector].ljust(sector, b"\0"))
            fat.append(first + i + 1 if i + 1 < count else 0xFFFFFFFE)
        return first

    for _, data in padded:
        starts.append(place(data))

    def entry(name, kind, child, right, start, size):
        encoded = "".join(name).encode("utf-16-le") + b"\0\0"
        clsid = bytes.fromhex("84100c0000000000c000000000000046") if kind == 5 else bytes(16)
        return (encoded.ljust(64, b"\0") + struct.pack("<HBB", len(encoded), kind, 1) +
                struct.pack("<III", 0xFFFFFFFF, right, child) + clsid + bytes(4 + 16) +
                struct.pack("<IQ", start, size))

    entries = [entry("Root Entry", 5, 1 if streams else 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFE, 0)]
    for i, (name, data) in enumerate(padded):
        entries.append(entry(name, 2, 0xFFFFFFFF, i + 2 if i + 1 < len(padded) else 0xFFFFFFFF, starts[i], len(data)))
    directory = b"".join(entries)
    directory_start = place(directory)
    if loop:
        fat[directory_start] = directory_start
    fat_start = len(sectors)
    fat_count = -(-(len(fat) + 1) * 4 // sector)
    fat += [0xFFFFFFFD] * fat_count
    fat_bytes = b"".join(struct.pack("<I", f) for f in fat).ljust(fat_count * sector, b"\xff")
    for i in range(fat_count):
        sectors.append(fat_bytes[i * sector:(i + 1) * sector])
    header = (bytes.fromhex("d0cf11e0a1b11ae1") + bytes(16) + struct.pack("<HHHHH", 0x3E, 3, 0xFFFE, 9, 6) + bytes(6) +
              struct.pack("<IIIIIIIII", 0, fat_count, directory_start, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0))
    header += b"".join(struct.pack("<I", fat_start + i) for i in range(fat_count))
    header = header.ljust(512, b"\xff")
    return header + b"".join(sectors)


def msi_table_name(name):
    """A table's stream name as a package stores it: letters packed two to a character."""
    letters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._"
    out, i = [chr(0x4840)], 0
    while i < len(name):
        first = letters.index(name[i])
        if i + 1 < len(name) and name[i + 1] in letters:
            out.append(chr(0x3800 + first + (letters.index(name[i + 1]) << 6)))
            i += 2
        else:
            out.append(chr(0x4800 + first))
            i += 1
    return out


def msi_string_of_4_gib():
    """A package whose string pool states a string of 4 GiB in a few bytes of data."""
    pool = struct.pack("<I", 1252) + struct.pack("<HH", 0, 1) + struct.pack("<I", 0xFFFFFFFF)
    return compound_file([(msi_table_name("_StringPool"), pool), (msi_table_name("_StringData"), b"abc"),
                          (msi_table_name("_Columns"), b"")])


def msi_looping_directory():
    return compound_file([(msi_table_name("_StringPool"), struct.pack("<I", 1252))], loop=True)


# Compiled help files and LZO ----------------------------------------------

def chm_with_frames_of(frame_size):
    """A compiled help file (tests/fixtures/makers/make_chm.py) whose reset
    table states its frames `frame_size` bytes long."""
    import os
    import subprocess
    import tempfile
    maker = os.path.join(os.path.dirname(__file__), "..", "tests", "fixtures", "makers", "make_chm.py")
    with tempfile.TemporaryDirectory() as work:
        page = os.path.join(work, "page.html")
        with open(page, "wb") as out:
            out.write(b"<p>page</p>" * 10000)
        chm = os.path.join(work, "help.chm")
        subprocess.run(["python3", maker, chm, f"/page.html={page}"], check=True)
        data = bytearray(open(chm, "rb").read())
    table = data.find(struct.pack("<IIII", 2, 4, 8, 0x28))
    data[table + 0x20:table + 0x28] = struct.pack("<Q", frame_size)
    return bytes(data)


def lzop_block_of(stated):
    """An .lzo whose first block states `stated` bytes decoded: lzop's header (made by hand), then that block."""
    header = struct.pack(">HHHBBIIII", 0x1040, 0x2080, 0x0940, 1, 5, 0, 0o100644, 0, 0) + b"\0"
    header += struct.pack(">I", zlib.adler32(header))
    block = struct.pack(">II", stated, 16) + bytes(16)  # (no checksums: the flags ask for none)
    return b"\x89LZO\x00\r\n\x1a\n" + header + block + bytes(4)
