/*
 * Builds ZIP archives in memory for tests, through libzip, from entries given as a head, a body
 * repeated a number of times and a tail. Each entry is handed to libzip as a callback source over
 * a generator that yields its bytes on demand. An entry is either stored, or Deflate-compressed
 * here block by block, with its inflated size and CRC reported to libzip so the bytes are written
 * as they are. Once an archive is written, its header fields and entry names can be patched in
 * place. The remaining helpers build workbook, relationship, style and sheet XML for the entries.
 */
#include "tablo/xlsx_yazici_test.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tablo::deneme {

namespace ic {

// What an entry given compressed inflates to, which libzip writes into its headers as
// it is.
struct acilmis {
  // The size and CRC-32 of the inflated content, which the compressed bytes alone do not give
  // libzip.
  std::uint64_t boyut;
  std::uint32_t crc;
};

// Produces one entry's content for libzip as it asks for it: the entry itself, or, with
// `acilan`, its Deflate stream.
struct uretec {
  ZipGirdisi girdi;
  // When set, `girdi` holds Deflate pieces, and the stat reply presents them as an already
  // compressed entry.
  std::optional<acilmis> acilan = std::nullopt;
  // Position in the entry's content; it is reset on each open, so libzip may read the source more
  // than once.
  std::uint64_t konum = 0;
  zip_error_t hata{};

  std::uint64_t boyut() const {
    return girdi.bas.size() + girdi.govde.size() * girdi.tekrar + girdi.son.size();
  }

  // Each turn copies up to the end of the current segment or body repeat. With head "xy", body
  // "ab" repeated twice and `konum` 3, the body offset is (3 - 2) % 2 = 1, so "b" is copied. An
  // empty body makes the middle segment zero bytes long, so the modulo is never reached.
  std::uint64_t oku(char* hedef, std::uint64_t istenen) {
    const std::uint64_t bas = girdi.bas.size();
    const std::uint64_t govde = girdi.govde.size() * girdi.tekrar;
    std::uint64_t n = 0;
    while (n < istenen && konum < boyut()) {
      std::string_view kaynak;
      if (konum < bas)
        kaynak = std::string_view(girdi.bas).substr(konum);
      else if (konum < bas + govde)
        kaynak = std::string_view(girdi.govde).substr((konum - bas) % girdi.govde.size());
      else
        kaynak = std::string_view(girdi.son).substr(konum - bas - govde);
      const std::uint64_t parca = std::min<std::uint64_t>(kaynak.size(), istenen - n);
      std::memcpy(hedef + n, kaynak.data(), parca);
      n += parca;
      konum += parca;
    }
    return n;
  }
};

// The libzip source callback: `veri` is the generator, and `hedef` and `boyut` mean different
// things per command.
inline zip_int64_t uret(void* veri, void* hedef, zip_uint64_t boyut, zip_source_cmd_t komut) {
  uretec& u = *static_cast<uretec*>(veri);
  switch (komut) {
    case ZIP_SOURCE_OPEN:
      u.konum = 0;
      return 0;
    case ZIP_SOURCE_READ:
      return static_cast<zip_int64_t>(u.oku(static_cast<char*>(hedef), boyut));
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
      return 0;
    // With `acilan`, the inflated size replaces the generated size, which becomes the compressed
    // size, and Deflate is named as the method.
    case ZIP_SOURCE_STAT: {
      auto* bilgi = static_cast<zip_stat_t*>(hedef);
      zip_stat_init(bilgi);
      bilgi->size = u.boyut();
      bilgi->valid |= ZIP_STAT_SIZE;
      if (u.acilan) {
        bilgi->comp_size = u.boyut();
        bilgi->size = u.acilan->boyut;
        bilgi->crc = u.acilan->crc;
        bilgi->comp_method = ZIP_CM_DEFLATE;
        bilgi->valid |= ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC | ZIP_STAT_COMP_METHOD;
      }
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&u.hata, hedef, boyut);
    case ZIP_SOURCE_SUPPORTS:
      // Only these commands are offered; any other is refused with an unsupported-operation error.
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&u.hata, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

// Any failure throws, so a test never goes on with a half-written archive.
inline void gerekli(bool kosul, const char* ne) {
  if (!kosul) throw std::runtime_error(std::string("deneme ZIP yazılamadı: ") + ne);
}

// Raw Deflate of `metin` at the fastest level, ending on a byte boundary with nothing
// reaching back into it, so that pieces made apart follow one another in one stream;
// `son` ends the stream.
inline std::string sikistir(std::string_view metin, bool son) {
  // An empty piece that does not end the stream adds no bytes at all, not even a flush marker.
  if (metin.empty() && !son) return {};
  // zlib counts input in `uInt`, so each piece is kept below 2^31 bytes.
  gerekli(metin.size() < (1U << 31), "sıkıştırılacak parça boyu");
  z_stream z{};
  // Level 1; window bits of -15 give raw Deflate without a zlib header or trailer, which is what a
  // ZIP entry holds.
  gerekli(deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK, "deflate");
  // The bound plus slack lets one call take all the input; a spare byte at the end shows the
  // output did not run short.
  std::string cikti(deflateBound(&z, static_cast<uLong>(metin.size())) + 16, '\0');
  // zlib's older interface names the input without const; deflate only reads it.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(metin.data()));
  z.avail_in = static_cast<uInt>(metin.size());
  z.next_out = reinterpret_cast<Bytef*>(cikti.data());
  z.avail_out = static_cast<uInt>(cikti.size());
  // A full flush ends on a byte boundary and resets the history, so later pieces never refer back;
  // finishing writes the last block.
  const int sonuc = deflate(&z, son ? Z_FINISH : Z_FULL_FLUSH);
  const bool tamam =
      (son ? sonuc == Z_STREAM_END : sonuc == Z_OK) && z.avail_in == 0 && z.avail_out > 0;
  cikti.resize(z.total_out);
  deflateEnd(&z);
  gerekli(tamam, "deflate");
  return cikti;
}

// Extends a running CRC-32 by the bytes of `metin`.
inline std::uint32_t crcEkle(std::uint32_t crc, std::string_view metin) {
  gerekli(metin.size() < (1U << 31), "CRC parça boyu");
  return static_cast<std::uint32_t>(
      crc32(crc, reinterpret_cast<const Bytef*>(metin.data()), static_cast<uInt>(metin.size())));
}

// A Deflate entry compressed here rather than by libzip: the repeats go into blocks of
// about a megabyte, and one block is compressed once and its bytes repeated, so that a
// gigabyte of a test's content costs what its first megabyte does.
inline uretec sikistirilmis(const ZipGirdisi& girdi) {
  // For example, a 1,000-byte body repeated 2,500 times gives 1,048 repeats per block, 2 whole
  // blocks and a remainder of 404 repeats.
  constexpr std::uint64_t kBlokBayti = 1U << 20;
  const std::uint64_t blokTekrari =
      girdi.govde.empty() ? 1 : std::max<std::uint64_t>(1, kBlokBayti / girdi.govde.size());
  const std::uint64_t bloklar = girdi.govde.empty() ? 0 : girdi.tekrar / blokTekrari;
  const auto tekrarla = [&](std::uint64_t n) {
    std::string metin;
    metin.reserve(girdi.govde.size() * n);
    for (std::uint64_t i = 0; i < n; ++i) metin += girdi.govde;
    return metin;
  };
  // With no whole block, the block text is empty and is never repeated.
  const std::string blok = tekrarla(bloklar > 0 ? blokTekrari : 0);
  const std::string artan = tekrarla(girdi.govde.empty() ? 0 : girdi.tekrar % blokTekrari);

  // The CRC of the whole inflated content is built without forming it: each repeat of the block is
  // joined on through `crc32_combine` with the block's length.
  std::uint32_t crc = crcEkle(0, girdi.bas);
  const std::uint32_t blokCrc = crcEkle(0, blok);
  for (std::uint64_t i = 0; i < bloklar; ++i)
    crc =
        static_cast<std::uint32_t>(crc32_combine(crc, blokCrc, static_cast<z_off_t>(blok.size())));
  crc = crcEkle(crcEkle(crc, artan), girdi.son);

  // Concatenation gives one valid stream because every piece ends flushed: head, the single
  // compressed block repeated `bloklar` times, then the remainder and a tail whose compression
  // always writes the final block.
  return uretec{.girdi = {.ad = girdi.ad,
                          .bas = sikistir(girdi.bas, false),
                          .govde = sikistir(blok, false),
                          .tekrar = bloklar,
                          .son = sikistir(artan, false) + sikistir(girdi.son, true)},
                .acilan = acilmis{.boyut = girdi.bas.size() + girdi.govde.size() * girdi.tekrar +
                                           girdi.son.size(),
                                  .crc = crc}};
}

// Little-endian 16-bit read, as ZIP headers store numbers.
inline std::uint32_t oku16(const std::string& b, std::size_t i) {
  return static_cast<std::uint8_t>(b[i]) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[i + 1])) << 8;
}

inline std::uint32_t oku32(const std::string& b, std::size_t i) {
  return oku16(b, i) | oku16(b, i + 2) << 16;
}

// Writes the low `bayt` bytes of `deger` in little-endian order.
inline void yaz(std::string& b, std::size_t i, std::uint32_t deger, int bayt) {
  for (int k = 0; k < bayt; ++k)
    b[i + static_cast<std::size_t>(k)] = static_cast<char>(deger >> (8 * k));
}

// Calls the visitor with the offsets of the entry's central and local headers.
template <class F>
void basliklar(std::string& zip, std::string_view ad, F ziyaret) {
  // Each central directory header is matched by signature; its name length sits at offset 28, the
  // name at 46 and the local header's offset at 42. Every match is visited, and having none
  // throws.
  bool bulundu = false;
  for (std::size_t i = zip.find("PK\x01\x02"); i != std::string::npos;
       i = zip.find("PK\x01\x02", i + 4)) {
    const std::size_t adBoyu = oku16(zip, i + 28);
    if (std::string_view(zip).substr(i + 46, adBoyu) != ad) continue;
    ziyaret(i, static_cast<std::size_t>(oku32(zip, i + 42)));
    bulundu = true;
  }
  gerekli(bulundu, "girdi yok");
}

// Escapes the characters that would end XML text or a double-quoted attribute.
inline std::string kacir(std::string_view metin) {
  std::string sonuc;
  for (const char c : metin) {
    if (c == '<')
      sonuc += "&lt;";
    else if (c == '>')
      sonuc += "&gt;";
    else if (c == '&')
      sonuc += "&amp;";
    else if (c == '"')
      sonuc += "&quot;";
    else
      sonuc += c;
  }
  return sonuc;
}

}  // namespace ic

std::string ZipYaz(const std::vector<ZipGirdisi>& girdiler) {
  // The archive is written into this buffer source, which is kept alive past `zip_close` so its
  // bytes can be read back afterwards.
  zip_source_t* cikti = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  ic::gerekli(cikti != nullptr, "kaynak");
  zip_source_keep(cikti);
  zip_t* arsiv = zip_open_from_source(cikti, ZIP_TRUNCATE, nullptr);
  ic::gerekli(arsiv != nullptr, "açma");
  // The generators must outlive `zip_close`, since libzip reads the sources only when it writes
  // the archive.
  std::vector<std::unique_ptr<ic::uretec>> uretecler;
  for (const ZipGirdisi& girdi : girdiler) {
    uretecler.push_back(std::make_unique<ic::uretec>(girdi.sakla ? ic::uretec{.girdi = girdi}
                                                                 : ic::sikistirilmis(girdi)));
    zip_source_t* kaynak = zip_source_function(arsiv, ic::uret, uretecler.back().get());
    ic::gerekli(kaynak != nullptr, "girdi kaynağı");
    // `ZIP_FL_ENC_RAW` stores the name bytes as given.
    const zip_int64_t i = zip_file_add(arsiv, girdi.ad.c_str(), kaynak, ZIP_FL_ENC_RAW);
    ic::gerekli(i >= 0, "girdi ekleme");
    // A compressed entry keeps the method its source names, and libzip copies its bytes.
    if (girdi.sakla)
      ic::gerekli(
          zip_set_file_compression(arsiv, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0) == 0,
          "sıkıştırma");
  }
  ic::gerekli(zip_close(arsiv) == 0, "kapatma");

  // The buffer's length is found by seeking to the end, and then the whole buffer is copied out.
  ic::gerekli(zip_source_open(cikti) == 0, "okuma");
  zip_source_seek(cikti, 0, SEEK_END);
  const zip_int64_t boyut = zip_source_tell(cikti);
  zip_source_seek(cikti, 0, SEEK_SET);
  std::string zip(static_cast<std::size_t>(boyut), '\0');
  ic::gerekli(zip_source_read(cikti, zip.data(), zip.size()) == boyut, "okuma");
  zip_source_close(cikti);
  zip_source_free(cikti);
  return zip;
}

// Patches the same field in both headers, so that either one read gives the same value: the method
// sits at 10 and 8, the flags at 8 and 6, and the uncompressed size at 24 and 22.
void ZipYamala(std::string& zip, std::string_view ad, ZipAlani alan, std::uint32_t deger) {
  ic::basliklar(zip, ad, [&](std::size_t merkez, std::size_t yerel) {
    if (alan == ZipAlani::Yontem) {
      ic::yaz(zip, merkez + 10, deger, 2);
      ic::yaz(zip, yerel + 8, deger, 2);
    } else if (alan == ZipAlani::Bayraklar) {
      ic::yaz(zip, merkez + 8, deger, 2);
      ic::yaz(zip, yerel + 6, deger, 2);
    } else {
      ic::yaz(zip, merkez + 24, deger, 4);
      ic::yaz(zip, yerel + 22, deger, 4);
    }
  });
}

// The names must be equal in length, because the length fields and every later offset stay
// untouched.
void ZipAdDegistir(std::string& zip, std::string_view eski, std::string_view yeni) {
  ic::gerekli(eski.size() == yeni.size(), "ad boyu");
  ic::basliklar(zip, eski, [&](std::size_t merkez, std::size_t yerel) {
    zip.replace(merkez + 46, yeni.size(), yeni);
    zip.replace(yerel + 30, yeni.size(), yeni);
  });
}

// `kitapNitelikleri` goes into `workbookPr` unescaped; sheet N gets id N and relationship `rIdN`.
std::string KitapXml(const Kitap& kitap) {
  std::string xml =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
      R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
      "<workbookPr " +
      kitap.kitapNitelikleri + "/><sheets>";
  for (std::size_t i = 0; i < kitap.sayfalar.size(); ++i) {
    const std::string no = std::to_string(i + 1);
    xml += "<sheet name=\"" + ic::kacir(kitap.sayfalar[i].ad) + "\" sheetId=\"" + no +
           "\" r:id=\"rId" + no + "\"/>";
  }
  return xml + "</sheets></workbook>";
}

// `rIdN` points at `worksheets/sheetN.xml`, the name that `Parcalar` gives sheet N.
std::string IliskiXml(std::size_t sayfaSayisi) {
  std::string xml =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
  for (std::size_t i = 1; i <= sayfaSayisi; ++i) {
    const std::string no = std::to_string(i);
    xml += "<Relationship Id=\"rId" + no +
           "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
           "worksheet\" Target=\"worksheets/sheet" +
           no + ".xml\"/>";
  }
  return xml + "</Relationships>";
}

// Codes are escaped because they are written into attributes; the cell formats come in the order
// given.
std::string StilXml(const std::vector<std::pair<int, std::string>>& bicimler,
                    const std::vector<int>& hucreBicimleri) {
  std::string xml =
      R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
      R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><numFmts>)";
  for (const auto& [id, kod] : bicimler)
    xml +=
        "<numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" + ic::kacir(kod) + "\"/>";
  xml += "</numFmts><cellXfs>";
  for (const int id : hucreBicimleri) xml += "<xf numFmtId=\"" + std::to_string(id) + "\"/>";
  return xml + "</cellXfs></styleSheet>";
}

// The order is workbook, relationships, shared strings and styles when present, then the sheets;
// with neither optional part, index 2 is the first sheet.
std::vector<ZipGirdisi> Parcalar(const Kitap& kitap) {
  std::vector<ZipGirdisi> parcalar{
      {.ad = "xl/workbook.xml", .bas = KitapXml(kitap)},
      {.ad = "xl/_rels/workbook.xml.rels", .bas = IliskiXml(kitap.sayfalar.size())},
  };
  if (kitap.ortakMetinler)
    parcalar.push_back(
        {.ad = "xl/sharedStrings.xml",
         .bas = std::string(kOrtakBasi) + *kitap.ortakMetinler + std::string(kOrtakSonu)});
  if (kitap.stiller) parcalar.push_back({.ad = "xl/styles.xml", .bas = *kitap.stiller});
  for (std::size_t i = 0; i < kitap.sayfalar.size(); ++i)
    parcalar.push_back(
        {.ad = "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml",
         .bas = std::string(kSayfaBasi) + kitap.sayfalar[i].veri + std::string(kSayfaSonu)});
  return parcalar;
}

std::string KitapYaz(const Kitap& kitap) { return ZipYaz(Parcalar(kitap)); }

// Adding one repeat to the quotient makes the shared strings part exceed `bayt`. The sheet's cells
// are inline strings, so none of them refers to a shared string.
std::string OrtakMetinBombasi(std::uint64_t bayt) {
  Kitap k;
  k.sayfalar = {{"Sayfa1", Satir(1, MetinHucresi("A1", "Tarih") + MetinHucresi("B1", "Tutar")) +
                               Satir(2, MetinHucresi("A2", "kira") + DegerHucresi("B2", "1"))}};
  std::vector<ZipGirdisi> parcalar = Parcalar(k);
  // As long as a shared string may be, so that no string alone is refused.
  const std::string metin = "<si><t>" + std::string(131'000, 'a') + "</t></si>";
  parcalar.push_back({.ad = "xl/sharedStrings.xml",
                      .bas = std::string(kOrtakBasi),
                      .govde = metin,
                      .tekrar = bayt / metin.size() + 1,
                      .son = std::string(kOrtakSonu)});
  return ZipYaz(parcalar);
}

ZipGirdisi& Parca(std::vector<ZipGirdisi>& parcalar, std::string_view ad) {
  for (ZipGirdisi& p : parcalar)
    if (p.ad == ad) return p;
  // A missing name throws instead of returning a reference to nothing.
  throw std::invalid_argument("parça yok");
}

std::string Satir(std::int64_t no, std::string_view hucreler) {
  return "<row r=\"" + std::to_string(no) + "\">" + std::string(hucreler) + "</row>";
}

std::string MetinHucresi(std::string_view referans, std::string_view metin) {
  return "<c r=\"" + std::string(referans) + "\" t=\"inlineStr\"><is><t>" + ic::kacir(metin) +
         "</t></is></c>";
}

std::string DegerHucresi(std::string_view referans, std::string_view deger,
                         std::string_view nitelikler) {
  return "<c r=\"" + std::string(referans) + "\" " + std::string(nitelikler) + "><v>" +
         ic::kacir(deger) + "</v></c>";
}

// Declares entities `l0` to `l9`, each holding ten references to the previous one, so that `l9`
// expands to 10^9 copies of "ha". Only the declarations are returned, with no element using them.
std::string VarlikPatlamasi(std::string_view kok) {
  std::string bildirim = "<!DOCTYPE " + std::string(kok) + " [<!ENTITY l0 \"ha\">";
  for (int i = 1; i < 10; ++i) {
    std::string govde;
    for (int k = 0; k < 10; ++k) govde += "&l" + std::to_string(i - 1) + ";";
    bildirim += "<!ENTITY l" + std::to_string(i) + " \"" + govde + "\">";
  }
  return bildirim + "]>";
}

}  // namespace tablo::deneme
