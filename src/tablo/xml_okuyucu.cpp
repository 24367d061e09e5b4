/*
 * Streams an XML document through Expat in namespace mode and turns its callbacks into calls on an
 * xmlDinleyici, either over the whole stream or only up to the end of the root. oku builds the
 * parser, fills Expat's own buffer from the source in 64 KiB reads, and keeps the read's state in
 * an ayristirici that each callback reaches through the parser's user data. Every callback first
 * checks durdu, so after a handler fails, an encoding or DOCTYPE is refused, or the root closes,
 * later events are dropped and the first error stays.
 */
#include <expat.h>

#include <memory>
#include <utility>

#include "tablo/xml_okuyucu_ic.h"
#include "temel/bicim.h"
#include "temel/metin.h"

namespace tablo {
namespace {

constexpr char kAyrac = xmlNitelikleri::kAyrac;
// Bytes asked of the source per read; the same amount is reserved in Expat's buffer, so the source
// writes straight into it.
constexpr std::size_t kParcaBoyutu = 64 * 1024;

// A name with no separator, such as an unprefixed attribute, has an empty namespace, so Bul("",
// "name") finds it.
std::string_view uzayAdi(std::string_view ad) {
  const std::size_t i = ad.rfind(kAyrac);
  return i == std::string_view::npos ? std::string_view() : ad.substr(0, i);
}

// The handlers of a reader given as function objects; an absent one takes nothing.
class olayDinleyicisi final : public xmlDinleyici {
 public:
  explicit olayDinleyicisi(const xmlOlaylari& olaylar) : olaylar_(olaylar) {}
  temel::Durum basla(std::string_view ad, const xmlNitelikleri& nitelikler) override {
    return olaylar_.basla ? olaylar_.basla(ad, nitelikler) : temel::Durum();
  }
  temel::Durum bitir(std::string_view ad) override {
    return olaylar_.bitir ? olaylar_.bitir(ad) : temel::Durum();
  }
  // Reached only when metinIster is true, because oku registers the character handler only then,
  // so an empty olaylar_.metin is never called.
  temel::Durum metin(std::string_view parca) override { return olaylar_.metin(parca); }
  bool metinIster() const override { return static_cast<bool>(olaylar_.metin); }

 private:
  // Refers to the caller's handlers, which must outlive the read; xmlAkit and xmlCoz hold both for
  // the whole call.
  const xmlOlaylari& olaylar_;
};

struct ayristirici {
  XML_Parser xml;
  xmlDinleyici& olaylar;
  bool yalnizKok;
  // Up at each start tag and down at each end tag; in root-only mode its return to 0 marks the
  // root's end.
  int derinlik = 0;
  // Separates a document cut off inside an element from one with no element, since Expat gives
  // XML_ERROR_NO_ELEMENTS for both.
  bool ogeVar = false;
  bool kokBitti = false;
  std::optional<xmlHatasi> hata = std::nullopt;

  bool durdu() const { return hata.has_value() || kokBitti; }
  // Stops Expat for good, so XML_ParseBuffer returns an error status that oku maps back to the
  // stored error.
  void dur(xmlHatasi h) {
    hata = std::move(h);
    XML_StopParser(xml, XML_FALSE);
  }
  // A handler's refusal gets okuma clear, because the bytes themselves were read without fault.
  void sonuc(temel::Durum d) {
    if (!d) dur({std::move(d).error(), false});
  }
};

ayristirici& ayristiricisi(void* veri) { return *static_cast<ayristirici*>(veri); }

void XMLCALL baslangic(void* veri, const XML_Char* ad, const XML_Char** nitelikler) {
  ayristirici& a = ayristiricisi(veri);
  // Expat may still deliver a few events after a stop; none of them may count.
  if (a.durdu()) return;
  ++a.derinlik;
  a.ogeVar = true;
  a.sonuc(a.olaylar.basla(xmlNitelikleri::yerelAd(ad), xmlNitelikleri(nitelikler)));
}

// In root-only mode, once depth is back to 0 and the handler accepted the end, parsing stops: for
// "<a><b/></a><c/>" depth goes 1, 2, 1, 0 at "</a>", and "<c/>" is never seen.
void bitir(ayristirici& a, std::string_view ad) {
  if (a.durdu()) return;
  --a.derinlik;
  a.sonuc(a.olaylar.bitir(ad));
  if (a.yalnizKok && a.derinlik == 0 && !a.durdu()) {
    a.kokBitti = true;
    XML_StopParser(a.xml, XML_FALSE);
  }
}

void XMLCALL bitis(void* veri, const XML_Char* ad) {
  bitir(ayristiricisi(veri), xmlNitelikleri::yerelAd(ad));
}

// Used when the listener does not want end names, so no local name is sought.
void XMLCALL adsizBitis(void* veri, const XML_Char*) { bitir(ayristiricisi(veri), {}); }

void XMLCALL karakterler(void* veri, const XML_Char* metin, int uzunluk) {
  ayristirici& a = ayristiricisi(veri);
  if (a.durdu()) return;
  a.sonuc(a.olaylar.metin(std::string_view(metin, static_cast<std::size_t>(uzunluk))));
}

void XMLCALL xmlBildirimi(void* veri, const XML_Char*, const XML_Char* kodlama, int) {
  ayristirici& a = ayristiricisi(veri);
  // A declaration without an encoding counts as UTF-8; a named one is compared in lower case, so
  // "Utf-8" passes and any other stops the read with okuma set.
  if (a.durdu() || kodlama == nullptr || temel::Kucult(kodlama) == "utf-8") return;
  a.dur({temel::Hataf("XML %q kodlamasıyla yazılmış; yalnız UTF-8 okunur", kodlama), true});
}

// The durdu check keeps the first error when Expat still delivers a declaration after the stop.
void reddet(ayristirici& a) {
  if (a.durdu()) return;
  a.dur({temel::Hata("XML belge türü ve varlık bildirimleri kabul edilmez"), true});
}

void XMLCALL belgeTuru(void* veri, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  reddet(ayristiricisi(veri));
}

void XMLCALL varlik(void* veri, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                    const XML_Char*, const XML_Char*, const XML_Char*) {
  reddet(ayristiricisi(veri));
}

struct xmlSilici {
  void operator()(XML_Parser xml) const { XML_ParserFree(xml); }
};

xmlDurumu oku(const xmlKaynagi& kaynak, xmlDinleyici& olaylar, bool yalnizKok) {
  // The encoding is fixed, so a declaration of another one cannot switch the decoder;
  // the declaration handler refuses it instead.
  const std::unique_ptr<XML_ParserStruct, xmlSilici> xml(XML_ParserCreateNS("UTF-8", kAyrac));
  if (!xml) return std::unexpected(xmlHatasi{temel::Hata("XML okuyucusu kurulamadı"), true});
  ayristirici a{xml.get(), olaylar, yalnizKok};
  XML_SetUserData(xml.get(), &a);
  XML_SetElementHandler(xml.get(), baslangic, olaylar.bitisAdiIster() ? bitis : adsizBitis);
  if (olaylar.metinIster()) XML_SetCharacterDataHandler(xml.get(), karakterler);
  XML_SetXmlDeclHandler(xml.get(), xmlBildirimi);
  XML_SetStartDoctypeDeclHandler(xml.get(), belgeTuru);
  XML_SetEntityDeclHandler(xml.get(), varlik);

  // Each round fills Expat's buffer from the source and parses it; a read of 0 bytes makes that
  // parse the final one.
  for (;;) {
    void* tampon = XML_GetBuffer(xml.get(), static_cast<int>(kParcaBoyutu));
    if (tampon == nullptr)
      return std::unexpected(xmlHatasi{temel::Hata("XML okuyucusunun belleği yetmedi"), true});
    auto n = kaynak(static_cast<char*>(tampon), kParcaBoyutu);
    if (!n) return std::unexpected(xmlHatasi{std::move(n).error(), true});
    const bool son = *n == 0;
    if (XML_ParseBuffer(xml.get(), static_cast<int>(*n), son) != XML_STATUS_OK) {
      // Stopping after the root closed also leaves an error status, but it is a success.
      if (a.kokBitti) return {};
      if (a.hata) return std::unexpected(std::move(*a.hata));
      const XML_Error kod = XML_GetErrorCode(xml.get());
      // In stream mode a document with no element, such as "" or only a comment, is an empty
      // stream; "<a>" gives the same code but has ogeVar set, so it stays an error.
      if (kod == XML_ERROR_NO_ELEMENTS && !a.ogeVar && !yalnizKok) return {};
      return std::unexpected(
          xmlHatasi{temel::Hataf("XML bozuk (satır %d, sütun %d): %s",
                                 static_cast<std::uint64_t>(XML_GetCurrentLineNumber(xml.get())),
                                 static_cast<std::uint64_t>(XML_GetCurrentColumnNumber(xml.get())),
                                 xmlHataMetni(kod)),
                    true});
    }
    if (son) return {};
  }
}

}  // namespace

// Codes not listed fall back to Expat's own text, or to the number when Expat has none.
std::string xmlHataMetni(int kod) {
  switch (kod) {
    case XML_ERROR_NO_MEMORY:
      return "bellek yetmedi";
    case XML_ERROR_SYNTAX:
      return "söz dizimi hatası";
    case XML_ERROR_NO_ELEMENTS:
      return "belge yarıda bitiyor ya da hiç öğe içermiyor";
    case XML_ERROR_INVALID_TOKEN:
      return "geçersiz karakter ya da işaret";
    case XML_ERROR_UNCLOSED_TOKEN:
      return "bir etiket ya da değer kapanmadan bitiyor";
    case XML_ERROR_PARTIAL_CHAR:
      return "yarım kalmış karakter";
    case XML_ERROR_TAG_MISMATCH:
      return "kapanış etiketi açılan öğeyle eşleşmiyor";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
      return "aynı nitelik bir öğede iki kez yazılmış";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      return "kök öğeden sonra fazladan içerik var";
    case XML_ERROR_UNDEFINED_ENTITY:
      return "tanımsız varlık başvurusu";
    case XML_ERROR_BAD_CHAR_REF:
      return "geçersiz karakter başvurusu";
    case XML_ERROR_MISPLACED_XML_PI:
      return "XML bildirimi belgenin başında değil";
    case XML_ERROR_INCORRECT_ENCODING:
      return "belge bildirdiği kodlamaya uymuyor";
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return "CDATA bölümü kapanmadan bitiyor";
    case XML_ERROR_UNBOUND_PREFIX:
      return "ad alanı bildirilmemiş bir önek kullanılmış";
    case XML_ERROR_UNDECLARING_PREFIX:
      return "bir ad alanı öneki boş adrese bağlanmış";
    case XML_ERROR_XML_DECL:
      return "XML bildirimi bozuk";
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI:
      return "XML'e ayrılmış bir ad alanı öneki ya da adresi başka bir işe bağlanmış";
    default: {
      const XML_LChar* metin = XML_ErrorString(static_cast<XML_Error>(kod));
      return metin != nullptr ? std::string(metin) : temel::Bicimle("XML hatası %d", kod);
    }
  }
}

// Walks the null-terminated name/value pairs and returns the first whose local name matches,
// whatever its namespace.
std::optional<std::string_view> xmlNitelikleri::Bul(std::string_view ad) const {
  for (const char* const* n = ham_; *n != nullptr; n += 2)
    if (yerelAd(n[0]) == ad) return n[1];
  return std::nullopt;
}

std::optional<std::string_view> xmlNitelikleri::Bul(std::string_view uzay,
                                                    std::string_view ad) const {
  for (const char* const* n = ham_; *n != nullptr; n += 2)
    if (yerelAd(n[0]) == ad && uzayAdi(n[0]) == uzay) return n[1];
  return std::nullopt;
}

xmlDurumu xmlAkit(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar) {
  olayDinleyicisi dinleyici(olaylar);
  return oku(kaynak, dinleyici, false);
}

xmlDurumu xmlAkit(const xmlKaynagi& kaynak, xmlDinleyici& dinleyici) {
  return oku(kaynak, dinleyici, false);
}

// Root-only mode: a document without an element fails, and reading ends when the root closes.
xmlDurumu xmlCoz(const xmlKaynagi& kaynak, const xmlOlaylari& olaylar) {
  olayDinleyicisi dinleyici(olaylar);
  return oku(kaynak, dinleyici, true);
}

xmlDurumu xmlCoz(const xmlKaynagi& kaynak, xmlDinleyici& dinleyici) {
  return oku(kaynak, dinleyici, true);
}

}  // namespace tablo
