#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "arayuz/ag_ic.h"
#include "arayuz/ay/ay_yolu_ic.h"
#include "arayuz/kapi_ic.h"
#include "arayuz/klasor/hatirlanan_ic.h"
#include "arayuz/klasor/klasor_yolu_ic.h"
#include "arayuz/klasor/paket_yolu_ic.h"
#include "arayuz/musteri/musteri_yolu_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/ortak/sablon_ic.h"
#include "arayuz/sunucu.h"

namespace arayuz {

namespace {

// How a row's method is compared: exactly, or not at all.
enum class Yontem { Get, Post, GetPost, Hepsi };

bool yontemUyar(Yontem y, std::string_view yontem) {
  switch (y) {
    case Yontem::Get:
      return yontem == "GET";
    case Yontem::Post:
      return yontem == "POST";
    case Yontem::GetPost:
      return yontem == "GET" || yontem == "POST";
    case Yontem::Hepsi:
      return true;
  }
  return false;
}

constexpr auto kKapatmaGecikmesi = std::chrono::milliseconds(300);

}  // namespace

// One row of the route table. A row with a prefix matches paths that begin with it (and
// end with the suffix when one is given); its handler gets the part between. Every other
// row matches its path exactly and its handler gets the empty text.
struct Sunucu::rota {
  std::string_view yol;
  bool onek = false;
  std::string_view sonek;
  Yontem yontem;
  // False when the handler declined the request and the next rows are to be tried.
  bool (*isle)(Sunucu& s, Yazici& w, const Istek& istek, std::string_view kalan);

  // The part of the path the handler gets, or none when the row does not match.
  std::optional<std::string_view> uyar(std::string_view rotaYolu,
                                       std::string_view yontemAdi) const {
    if (!yontemUyar(yontem, yontemAdi)) return std::nullopt;
    if (!onek) return rotaYolu == yol ? std::optional<std::string_view>("") : std::nullopt;
    if (!rotaYolu.starts_with(yol) || !rotaYolu.ends_with(sonek) ||
        rotaYolu.size() < yol.size() + sonek.size())
      return std::nullopt;
    return rotaYolu.substr(yol.size(), rotaYolu.size() - yol.size() - sonek.size());
  }
};

// The route table, tested top to bottom. Each page's row goes in at its place: the rows
// under "rapor/" in particular are tried package first, then the sub pages, then the
// report itself.
std::span<const Sunucu::rota> Sunucu::rotalar() {
  // Sized by its rows, so that a new row is the one change a route needs.
  static constexpr rota kRotalar[]{
      {"", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view) {
         s.cerceve->ana(w, "");
         return true;
       }},
      {"sayfa/", true, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view id) {
         s.cerceve->kayitliSayfa(w, id);
         return true;
       }},
      {"yukle", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.ayYolu->yukle(w, istek);
         return true;
       }},
      {"ornek", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view) {
         s.ayYolu->ornek(w);
         return true;
       }},
      {"sutunlar", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.ayYolu->sutunlar(w, istek);
         return true;
       }},
      {"ornek-ajans", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->ornekAjansAc(w, istek);
         return true;
       }},
      {"calistir", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.ayYolu->calistir(w, istek);
         return true;
       }},
      {"klasor-ac", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.ayYolu->klasorAc(w, istek);
         return true;
       }},
      {"pano", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->pano(w, istek);
         return true;
       }},
      {"pano", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->panoAc(w, istek);
         return true;
       }},
      {"pano-calistir", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->panoCalistir(w, istek);
         return true;
       }},
      {"otomatik", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->otomatikDegistir(w, istek);
         return true;
       }},
      {"klasor-olustur", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->klasorOlustur(w, istek);
         return true;
       }},
      {"sahip-ekle", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->sahipEkle(w, istek);
         return true;
       }},
      {"dosya-ekle", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->dosyaEkle(w, istek, "");
         return true;
       }},
      {"dosya-ekle", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->dosyalaraBak(w, istek);
         return true;
       }},
      {"dosya-yerlestir", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->dosyalariYerlestir(w, istek);
         return true;
       }},
      {"tema", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.kapi.TemaDegistir(w, istek);
         return true;
       }},
      {"kapat", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view) {
         s.kapatSayfasi(w);
         return true;
       }},
      {"rapor/", true, "/paket-klasore", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view id) {
         return s.paketYolu->paketKlasore(w, id);
       }},
      {"rapor/", true, "/paket-klasore", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view id) {
         return s.paketYolu->paketKlasoreSonucu(w, id);
       }},
      {"rapor/", true, "", Yontem::Hepsi,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view kalan) {
         return s.ekSayfa(w, istek, kalan);
       }},
      {"rapor/", true, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view kalan) {
         s.raporGoster(w, kalan);
         return true;
       }},
      {"arac", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.klasorYolu->aracSec(w, istek);
         return true;
       }},
      {"karsilastirma", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.musteriYolu->karsilastirma(w, istek);
         return true;
       }},
      {"adaylar", false, "", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.musteriYolu->adaylar(w, s.cerceve->klasorOf(istek), "");
         return true;
       }},
      {"aday-calistir", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.musteriYolu->adayCalistir(w, istek);
         return true;
       }},
      {"musteri-ayar", false, "", Yontem::GetPost,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.musteriYolu->musteriAyari(w, istek);
         return true;
       }},
      {"musteri-paneli", false, "", Yontem::Post,
       [](Sunucu& s, Yazici& w, const Istek& istek, std::string_view) {
         s.musteriYolu->musteriPaneli(w, istek);
         return true;
       }},
      {"musteri-paneli/", true, "/dosya", Yontem::Get,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view id) {
         s.musteriYolu->panelIndir(w, id);
         return true;
       }},
      {"", true, "", Yontem::Hepsi,
       [](Sunucu& s, Yazici& w, const Istek&, std::string_view) {
         s.cerceve->sayfaYok(w);
         return true;
       }},
  };
  return kRotalar;
}

void Sunucu::yonlendir(Yazici& w, const Istek& istek, std::string_view rotaYolu) {
  // The HTTP layer has read and dropped such a body before the gate runs, so the browser,
  // still sending, now gets the answer.
  if (istek.yontem == "POST" && (rotaYolu == "yukle" || rotaYolu == "dosya-ekle") &&
      istek.uzunluk && *istek.uzunluk > kYuklemeSiniri) {
    if (rotaYolu == "yukle")
      cerceve->ana(w, sinirMesaji());
    else
      klasorYolu->dosyaEkle(w, istek, sinirMesaji());
    return;
  }
  for (const rota& r : rotalar())
    if (const auto kalan = r.uyar(rotaYolu, istek.yontem))
      if (r.isle(*this, w, istek, *kalan)) return;
}

void Sunucu::kapatSayfasi(Yazici& w) {
  sablon::Cerceve c;
  c.Kapandi = true;
  cerceve->goster(w, sablon::kapandi, std::move(c));
  // The page must reach the browser before the program stops listening. One task does
  // the closing however often it is asked for; it ends with the server.
  std::call_once(kapat, [this] {
    kapatma.is = std::thread([this] {
      {
        std::unique_lock kilit(kapatma.mu);
        if (kapatma.cv.wait_for(kilit, kKapatmaGecikmesi, [this] { return kapatma.iptal; })) return;
      }
      hatirlanan->OrnekAjansiSil();
      Kapat.Kapat();
    });
  });
}

}  // namespace arayuz
