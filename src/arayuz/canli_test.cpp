/*
 * Drives the program's server in tests as a browser would. It writes multipart and url-encoded
 * bodies and request heads, reads the fields a page's form would send, and runs a live server on a
 * loopback port with a fixed clock. Every request goes over a fresh connection that is closed
 * after the answer, and every route sits under the path prefix that Kok builds from the server's
 * token. Calistir and Izle build on Iste, Gonder and FormAlanlari to post a page's own form and
 * follow the redirect it answers with.
 */
#include "arayuz/canli_test.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <utility>

#include "arayuz/sunucu_test.h"
#include "tablo/xlsx_yazici_test.h"

namespace arayuz::deneme {

// Reads the file in binary; a file that will not open fails the test and gives an empty text.
std::string DosyaOku(const std::string& yol) {
  std::ifstream girdi(yol, std::ios::binary);
  EXPECT_TRUE(girdi) << yol;
  std::ostringstream s;
  s << girdi.rdbuf();
  return s.str();
}

// Each part opens with "--" and the boundary, and a file part adds its file name and an
// octet-stream type. Names, file names and values go in as they are, and the closing boundary ends
// in "--".
std::string CokParcali(const std::vector<Parca>& parcalar) {
  std::string govde;
  for (const Parca& p : parcalar) {
    govde += "--" + std::string(kSinirDizisi) + "\r\nContent-Disposition: form-data; name=\"" +
             p.ad + "\"";
    if (p.dosya)
      govde += "; filename=\"" + p.dosyaAdi + "\"\r\nContent-Type: application/octet-stream";
    govde += "\r\n\r\n" + p.deger + "\r\n";
  }
  return govde + "--" + std::string(kSinirDizisi) + "--\r\n";
}

std::string CokParcaliTuru() {
  return "Content-Type: multipart/form-data; boundary=" + std::string(kSinirDizisi) + "\r\n";
}

// Writes the part with an empty value and splits the envelope right after the blank line that ends
// its headers. bas then ends where the content would start, and son holds the CRLF and the closing
// boundary, so Boy equals the length of the body with the filler in place.
DolguluGovde Dolgulu(const Parca& parca, std::uint64_t dolgu) {
  Parca bos = parca;
  bos.deger.clear();
  std::string zarf = CokParcali({bos});
  const std::size_t icerik = zarf.find("\r\n\r\n") + 4;
  return {zarf.substr(0, icerik), dolgu, zarf.substr(icerik)};
}

std::string YerelHost(int port) { return "127.0.0.1:" + std::to_string(port); }

// Only a POST gets a Content-Length, so a body given with another method goes without one.
std::string IstekBasi(std::string_view yontem, std::string_view yol, std::string_view host,
                      std::uint64_t uzunluk, std::string_view basliklar) {
  std::string istek = std::string(yontem) + " " + std::string(yol) +
                      " HTTP/1.1\r\nHost: " + std::string(host) + "\r\nConnection: close\r\n" +
                      std::string(basliklar);
  if (yontem == "POST") istek += "Content-Length: " + std::to_string(uzunluk) + "\r\n";
  return istek + "\r\n";
}

ag::deneme::HamSonuc DolguluYukle(int port, std::string_view yol, std::string_view host,
                                  const DolguluGovde& govde) {
  return HamIstek(port, IstekBasi("POST", yol, host, govde.Boy(), CokParcaliTuru()) + govde.bas,
                  govde.blok, govde.dolgu, govde.son);
}

// Each sheet has a Tarih, Açıklama and Tutar header and one row: 01.10.2026, "TRENDYOL" followed
// by the sheet's name, and 100,00.
std::string Kitap(const std::vector<std::string>& sayfalar) {
  namespace t = tablo::deneme;
  t::Kitap k;
  for (const std::string& ad : sayfalar)
    k.sayfalar.push_back(
        {ad, t::Satir(1, t::MetinHucresi("A1", "Tarih") + t::MetinHucresi("B1", "Açıklama") +
                             t::MetinHucresi("C1", "Tutar")) +
                 t::Satir(2, t::MetinHucresi("A2", "01.10.2026") +
                                 t::MetinHucresi("B2", "TRENDYOL " + ad) +
                                 t::MetinHucresi("C2", "100,00"))});
  return t::KitapYaz(k);
}

// Every form whose action ends in the route adds its fields, in page order.
Alanlar FormAlanlari(const std::string& sayfa, std::string_view rota) {
  AyrikSayfa s(sayfa);
  Alanlar alanlar;
  for (const GumboNode* f : s.Hepsi(GUMBO_TAG_FORM)) {
    if (!AyrikSayfa::Nitelik(f, "action").ends_with(rota)) continue;
    // The fields in page order, whatever their kind.
    std::vector<const GumboNode*> ogeler;
    // Recursion stops at a field element, so nothing inside an input, select or text area is
    // gathered twice; buttons are not gathered at all.
    const std::function<void(const GumboNode*)> topla = [&](const GumboNode* d) {
      if (d->type != GUMBO_NODE_ELEMENT) return;
      const GumboTag t = d->v.element.tag;
      if (t == GUMBO_TAG_INPUT || t == GUMBO_TAG_SELECT || t == GUMBO_TAG_TEXTAREA) {
        ogeler.push_back(d);
        return;
      }
      for (unsigned i = 0; i < d->v.element.children.length; ++i)
        topla(static_cast<const GumboNode*>(d->v.element.children.data[i]));
    };
    topla(f);
    for (const GumboNode* d : ogeler) {
      const std::string ad = AyrikSayfa::Nitelik(d, "name");
      // "<yok>" is what Nitelik gives for an absent attribute, so nameless fields are skipped.
      if (ad == "<yok>") continue;
      if (d->v.element.tag == GUMBO_TAG_TEXTAREA) {
        alanlar.emplace_back(ad, AyrikSayfa::Metin(d));
      } else if (d->v.element.tag == GUMBO_TAG_SELECT) {
        const auto secenekler = s.Hepsi(GUMBO_TAG_OPTION, d);
        // The first option stands unless one is marked selected; if several are marked, the last
        // one wins.
        const GumboNode* secilen = secenekler.empty() ? nullptr : secenekler[0];
        for (const GumboNode* o : secenekler)
          if (AyrikSayfa::Nitelik(o, "selected") != "<yok>") secilen = o;
        if (secilen != nullptr) alanlar.emplace_back(ad, AyrikSayfa::Nitelik(secilen, "value"));
      } else if ((AyrikSayfa::Nitelik(d, "type") != "checkbox" &&
                  AyrikSayfa::Nitelik(d, "type") != "radio") ||
                 AyrikSayfa::Nitelik(d, "checked") != "<yok>") {
        // An input without a type counts as text, and a missing value is sent as empty.
        const std::string deger = AyrikSayfa::Nitelik(d, "value");
        alanlar.emplace_back(ad, deger == "<yok>" ? "" : deger);
      }
    }
  }
  return alanlar;
}

// Only the first field of that name changes; later ones of the same name stay as they are.
void Koy(Alanlar& alanlar, std::string_view ad, std::string deger) {
  for (auto& [a, d] : alanlar)
    if (a == ad) {
      d = std::move(deger);
      return;
    }
  alanlar.emplace_back(std::string(ad), std::move(deger));
}

temel::Zaman CanliSunucu::Saat() {
  return temel::Zaman::Tarih(2026, 10, 5, 14, 3, 0, 0, temel::TRT);
}

// The home folder lookup always fails, so no test reads the user's home. Listening on port 0 lets
// the system pick a free port, which is kept for the requests.
CanliSunucu::CanliSunucu(Sunucu::Saat saat) {
  auto s = Sunucu::Yeni(std::move(saat));
  EXPECT_TRUE(s);
  sunucu_ = std::move(*s);
  SunucuErisimi::evKlasoru(*sunucu_, [] {
    return temel::HataVeya<std::string>(std::unexpected(temel::Hata("ev yok")));
  });
  auto d = sunucu_->Dinle(0);
  EXPECT_TRUE(d) << d.error().Metin();
  port_ = d->dinleyici.Port();
  auto h = sunucu_->Sun(std::move(*d));
  EXPECT_TRUE(h) << h.error().Metin();
  http_ = std::move(*h);
}

// Stops serving only when serving started.
CanliSunucu::~CanliSunucu() {
  if (http_) http_->Durdur();
}

// Every route sits under the server's token, as /<token>/.
std::string CanliSunucu::Kok() const { return "/" + sunucu_->Jeton() + "/"; }

HamCevap CanliSunucu::Iste(std::string_view yontem, std::string_view yol, std::string_view govde,
                           std::string_view basliklar) const {
  // A request with no answer fails the test and yields an empty HamCevap.
  auto sonuc =
      HamIstek(port_, IstekBasi(yontem, yol, Host(), govde.size(), basliklar) + std::string(govde));
  EXPECT_TRUE(sonuc.cevap) << yontem << " " << yol;
  return sonuc.cevap.value_or(HamCevap{});
}

HamCevap CanliSunucu::Yukle(std::string_view rota, const std::vector<Parca>& parcalar) const {
  return Iste("POST", Kok() + std::string(rota), CokParcali(parcalar), CokParcaliTuru());
}

HamCevap CanliSunucu::Yukle(std::string_view rota, const DolguluGovde& govde) const {
  auto sonuc = DolguluYukle(port_, Kok() + std::string(rota), Host(), govde);
  EXPECT_TRUE(sonuc.cevap) << "POST " << rota;
  return sonuc.cevap.value_or(HamCevap{});
}

HamCevap CanliSunucu::Gonder(std::string_view rota, const Alanlar& alanlar) const {
  std::string govde;
  for (const auto& [ad, deger] : alanlar)
    govde += (govde.empty() ? "" : "&") + SorguKodla(ad) + "=" + SorguKodla(deger);
  return Iste("POST", Kok() + std::string(rota), govde,
              "Content-Type: application/x-www-form-urlencoded\r\n");
}

std::string CanliSunucu::Calistir() const {
  const auto form = FormAlanlari(Iste("GET", Kok() + "sutunlar").govde, "calistir");
  const HamCevap c = Gonder("calistir", form);
  EXPECT_EQ(c.durum, 303);
  const std::string* yer = c.Baslik("Location");
  if (yer == nullptr) return "";
  // The new report's id is the Location's last path segment; without a Location the result is
  // empty.
  return yer->substr(yer->rfind('/') + 1);
}

HamCevap CanliSunucu::Izle(const HamCevap& cevap) const {
  if (cevap.durum != 303) return cevap;
  const std::string* yer = cevap.Baslik("Location");
  EXPECT_NE(yer, nullptr);
  if (yer == nullptr) return cevap;
  // As a browser does, the fragment stays with the browser.
  return Iste("GET", yer->substr(0, yer->find('#')));
}

}  // namespace arayuz::deneme
