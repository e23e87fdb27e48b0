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
