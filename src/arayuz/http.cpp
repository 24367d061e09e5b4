// The one file that speaks to the HTTP library. The library parses requests and
// manages connections; this file adds what it does not refuse by itself (ambiguous
// framing, odd targets), reads and caps every body before the handler runs, cuts slow
// headers and stops the server within a deadline.

#include "arayuz/http.h"

#include <microhttpd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>

#include "arayuz/http_ic.h"
#include "temel/bicim.h"

namespace arayuz {

namespace {

using Saat = std::chrono::steady_clock;

// A body that no handler reads is capped like the smallest form.
constexpr std::uint64_t kVarsayilanSinir = 64 * 1024;
// A body past its cap is read on to its end so that the browser, still sending, gets
// the answer; beyond this the connection is dropped instead.
constexpr std::uint64_t kAtmaSiniri = std::uint64_t{1} << 30;
constexpr std::size_t kFormTamponu = 64 * 1024;

bool AsciiBaslar(std::string_view metin, std::string_view onek) {
  return metin.size() >= onek.size() && AsciiEsit(metin.substr(0, onek.size()), onek);
}

// What the watchdog knows of one connection.
struct Baglanti {
  sistem::SoketNo soket = sistem::kSoketYok;
  std::optional<Saat::time_point> baslikSiniri;  // none while a request is past its headers
  std::string hedef;                             // the raw target of the request being read
};

// One request from its first handler call to its completion.
struct IstekDurumu {
  Istek istek;
  std::uint64_t sinir = kVarsayilanSinir;
  std::uint64_t alinan = 0;
  bool asildi = false;
  MHD_PostProcessor* form = nullptr;
  Form okunan;
  std::optional<temel::Hata> formHatasi;
  bool sonDosya = false;  // the last part opened was a file

  ~IstekDurumu() {
    if (form != nullptr) MHD_destroy_post_processor(form);
  }
};

Ciftler Degerler(MHD_Connection* baglanti, MHD_ValueKind tur) {
  Ciftler ciftler;
  MHD_get_connection_values_n(
      baglanti, tur,
      [](void* cls, MHD_ValueKind, const char* ad, std::size_t adBoyu, const char* deger,
         std::size_t degerBoyu) -> MHD_Result {
        static_cast<Ciftler*>(cls)->emplace_back(
            std::string(ad, adBoyu),
            deger == nullptr ? std::string() : std::string(deger, degerBoyu));
        return MHD_YES;
      },
      &ciftler);
  return ciftler;
}

std::size_t Say(const Ciftler& basliklar, std::string_view ad) {
  return static_cast<std::size_t>(
      std::ranges::count_if(basliklar, [&](const auto& b) { return AsciiEsit(b.first, ad); }));
}

std::optional<std::uint64_t> SayiOku(std::string_view metin) {
  std::uint64_t n = 0;
  if (metin.empty()) return std::nullopt;
  auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), n);
  if (hata != std::errc() || son != metin.data() + metin.size()) return std::nullopt;
  return n;
}

// Requests whose framing or target the library would read one way and a proxy or the
// router another: they are refused before any handler sees them.
bool Kabul(const Istek& istek) {
  if (!istek.hedef.starts_with('/') || istek.hedef.find("%00") != std::string::npos) return false;
  if (Say(istek.basliklar, "Host") > 1) return false;
  const std::size_t uzunluklar = Say(istek.basliklar, "Content-Length");
  const std::size_t kodlamalar = Say(istek.basliklar, "Transfer-Encoding");
  if (uzunluklar > 1 || kodlamalar > 1 || (uzunluklar == 1 && kodlamalar == 1)) return false;
  if (uzunluklar == 1 && !SayiOku(*istek.Baslik("Content-Length"))) return false;
  if (kodlamalar == 1 && !AsciiEsit(*istek.Baslik("Transfer-Encoding"), "chunked")) return false;
  return true;
}

MHD_Result FormParcasi(void* cls, MHD_ValueKind, const char* ad, const char* dosyaAdi, const char*,
                       const char*, const char* veri, std::uint64_t konum, std::size_t boyut) {
  auto& d = *static_cast<IstekDurumu*>(cls);
  if (konum == 0) {
    // A file box left empty still sends a part with an empty file name: that is no file.
    d.sonDosya = dosyaAdi != nullptr && *dosyaAdi != '\0';
    if (d.sonDosya)
      d.okunan.dosyalar.emplace_back(ad, YuklenenDosya{dosyaAdi, {}});
    else
      d.okunan.alanlar.emplace_back(ad, std::string());
  }
  std::string& hedef =
      d.sonDosya ? d.okunan.dosyalar.back().second.baytlar : d.okunan.alanlar.back().second;
  hedef.append(veri, boyut);
  return MHD_YES;
}

MHD_Result Gonder(MHD_Connection* baglanti, const Cevap& cevap, bool kapat) {
  MHD_Response* yanit = MHD_create_response_from_buffer(
      cevap.govde.size(), const_cast<char*>(cevap.govde.data()), MHD_RESPMEM_MUST_COPY);
  if (yanit == nullptr) return MHD_NO;
  for (const auto& [ad, deger] : cevap.basliklar)
    MHD_add_response_header(yanit, ad.c_str(), deger.c_str());
  for (const Cerez& cerez : cevap.cerezler)
    MHD_add_response_header(yanit, MHD_HTTP_HEADER_SET_COOKIE, cerez.SetCookie().c_str());
  if (kapat) MHD_add_response_header(yanit, MHD_HTTP_HEADER_CONNECTION, "close");
  const MHD_Result sonuc = MHD_queue_response(baglanti, static_cast<unsigned>(cevap.durum), yanit);
  MHD_destroy_response(yanit);
  return sonuc;
}

Cevap DuzMetin(int durum, std::string metin) {
  return Cevap{durum, {{"Content-Type", "text/plain; charset=utf-8"}}, {}, std::move(metin) + "\n"};
}

}  // namespace

struct HttpSunucusu::Ic {
  Isleyici isleyici;
  HttpAyarlari ayarlar;
  MHD_Daemon* daemon = nullptr;
  bool durdu = false;

  std::mutex mu;
  std::condition_variable degisti;
  std::set<Baglanti*> baglantilar;  // (mu)
  int aktif = 0;                    // (mu) requests between their first handler call and completion
  std::condition_variable_any bekciUyandir;
  std::jthread bekci;

  void BaglantiBildirimi(MHD_Connection* c, void** baglam, MHD_ConnectionNotificationCode kod) {
    std::lock_guard kilit(mu);
    if (kod == MHD_CONNECTION_NOTIFY_STARTED) {
      auto* b = new Baglanti;
      b->soket = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
      b->baslikSiniri = Saat::now() + ayarlar.baslikSuresi;
      baglantilar.insert(b);
      *baglam = b;
    } else {
      // The library closes the socket only after this call, so the watchdog, which
      // holds mu, never shuts down a reused descriptor.
      auto* b = static_cast<Baglanti*>(*baglam);
      baglantilar.erase(b);
      delete b;
    }
  }

  static Baglanti* BaglantiOf(MHD_Connection* c) {
    return static_cast<Baglanti*>(
        MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
  }

  // The request line has arrived: a later request of a kept connection starts its
  // header deadline here; the first one keeps the deadline of the connection.
  void IstekSatiri(MHD_Connection* c, const char* hedef) {
    Baglanti* b = BaglantiOf(c);
    std::lock_guard kilit(mu);
    b->hedef = hedef;
    if (!b->baslikSiniri) b->baslikSiniri = Saat::now() + ayarlar.baslikSuresi;
  }

  void Bitti(void* istek) {
    if (istek == nullptr) return;
    delete static_cast<IstekDurumu*>(istek);
    std::lock_guard kilit(mu);
    --aktif;
    degisti.notify_all();
  }

  void Bekci(std::stop_token dur) {
    const auto adim = std::clamp<Saat::duration>(
        ayarlar.baslikSuresi / 10, std::chrono::milliseconds(5), std::chrono::milliseconds(500));
    std::unique_lock kilit(mu);
    while (!dur.stop_requested()) {
      const auto simdi = Saat::now();
      for (Baglanti* b : baglantilar)
        if (b->baslikSiniri && *b->baslikSiniri <= simdi) {
          b->baslikSiniri.reset();
          // The connection's own thread sees the end of the stream and closes it.
          sistem::SoketiKes(b->soket);
        }
      bekciUyandir.wait_for(kilit, dur, adim, [] { return false; });
    }
  }

  MHD_Result Istege(MHD_Connection* c, const char* yol, const char* yontem, const char* veri,
                    std::size_t* veriBoyu, void** baglam) {
    auto* d = static_cast<IstekDurumu*>(*baglam);
    if (d == nullptr) return IlkCagri(c, yol, yontem, baglam);
    if (*veriBoyu > 0) {
      Oku(*d, veri, *veriBoyu);
      *veriBoyu = 0;
      return d->alinan > kAtmaSiniri ? MHD_NO : MHD_YES;
    }
    return Cevapla(c, *d);
  }

  MHD_Result IlkCagri(MHD_Connection* c, const char* yol, const char* yontem, void** baglam) {
    auto* d = new IstekDurumu;
    *baglam = d;
    Istek& istek = d->istek;
    {
      Baglanti* b = BaglantiOf(c);
      std::lock_guard kilit(mu);
      b->baslikSiniri.reset();
      istek.hedef = std::move(b->hedef);
      ++aktif;
    }
    istek.yontem = yontem;
    istek.yol = yol;
    istek.basliklar = Degerler(c, MHD_HEADER_KIND);

    // Answering on the first call makes the library close the connection: exactly
    // what a refused request needs, and never what a served one gets.
    if (!Kabul(istek)) return Gonder(c, DuzMetin(400, "400 Bad Request"), true);

    istek.sorgu = Degerler(c, MHD_GET_ARGUMENT_KIND);
    for (auto& [ad, deger] : Degerler(c, MHD_COOKIE_KIND))
      if (!ad.empty()) istek.cerezler.emplace_back(std::move(ad), std::move(deger));
    if (const std::string* u = istek.Baslik("Content-Length")) istek.uzunluk = SayiOku(*u);
    // A body declared past what would ever be read to its end is not read at all.
    if (istek.uzunluk && *istek.uzunluk > kAtmaSiniri) return MHD_NO;
    if (ayarlar.govdeSiniri) d->sinir = ayarlar.govdeSiniri(istek.yontem, istek.yol);

    if (istek.yontem == "POST") {
      d->form = MHD_create_post_processor(c, kFormTamponu, FormParcasi, d);
      const std::string* tur = istek.Baslik("Content-Type");
      if (d->form == nullptr && tur != nullptr && AsciiBaslar(*tur, "multipart/form-data"))
        d->formHatasi = temel::Hata("form okunamadı: çok parçalı gövdenin sınır dizisi yok");
    }
    return MHD_YES;
  }

  void Oku(IstekDurumu& d, const char* veri, std::size_t boyut) {
    d.alinan += boyut;
    if (d.asildi) return;
    if (d.alinan > d.sinir) {
      d.asildi = true;
      d.formHatasi = temel::Hata(temel::Bicimle("istek gövdesi %d bayt sınırını aşıyor", d.sinir),
                                 GovdeSiniriAsildi);
      d.okunan = {};
      return;
    }
    if (d.form != nullptr && !d.formHatasi && MHD_post_process(d.form, veri, boyut) != MHD_YES)
      d.formHatasi = temel::Hata("form okunamadı");
  }

  MHD_Result Cevapla(MHD_Connection* c, IstekDurumu& d) {
    if (d.form != nullptr) {
      const bool tamam = MHD_destroy_post_processor(d.form) == MHD_YES;
      d.form = nullptr;
      if (!tamam && !d.formHatasi)
        d.formHatasi = temel::Hata("form okunamadı: gövde yarıda kesildi");
    }
    if (d.formHatasi)
      d.istek.govde = std::unexpected(*d.formHatasi);
    else
      d.istek.govde = std::move(d.okunan);
    Cevap cevap;
    try {
      cevap = isleyici(d.istek);
    } catch (const std::exception& e) {
      cevap = DuzMetin(500, temel::Bicimle("beklenmeyen bir hata: %v", e.what()));
    } catch (...) {
      cevap = DuzMetin(500, "beklenmeyen bir hata");
    }
    return Gonder(c, cevap, d.asildi);
  }
};

namespace {

HttpSunucusu::Ic& IcOf(void* cls) { return *static_cast<HttpSunucusu::Ic*>(cls); }

}  // namespace

HttpSunucusu::HttpSunucusu(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}

HttpSunucusu::~HttpSunucusu() { Durdur(); }

temel::HataVeya<std::unique_ptr<HttpSunucusu>> HttpSunucusu::Baslat(Dinleyici dinleyici,
                                                                    Isleyici isleyici,
                                                                    HttpAyarlari ayarlar) {
  auto ic = std::make_unique<Ic>();
  ic->isleyici = std::move(isleyici);
  ic->ayarlar = std::move(ayarlar);
  Ic* p = ic.get();

  auto baglantiBildirimi = [](void* cls, MHD_Connection* c, void** baglam,
                              MHD_ConnectionNotificationCode kod) {
    IcOf(cls).BaglantiBildirimi(c, baglam, kod);
  };
  auto uriKaydi = [](void* cls, const char* hedef, MHD_Connection* c) -> void* {
    IcOf(cls).IstekSatiri(c, hedef);
    return nullptr;
  };
  auto bitti = [](void* cls, MHD_Connection*, void** baglam, MHD_RequestTerminationCode) {
    IcOf(cls).Bitti(*baglam);
  };
  auto istege = [](void* cls, MHD_Connection* c, const char* yol, const char* yontem, const char*,
                   const char* veri, std::size_t* veriBoyu, void** baglam) -> MHD_Result {
    return IcOf(cls).Istege(c, yol, yontem, veri, veriBoyu, baglam);
  };

  const auto bosta = static_cast<unsigned>(ic->ayarlar.bostaSuresi.count());
  // Larger reads than the library's default make a 64 MiB upload parse in a fraction
  // of the time.
  constexpr std::size_t kBaglantiBellegi = 256 * 1024;
  p->daemon = MHD_start_daemon(
      MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ITC,
      0, nullptr, nullptr, +istege, p, MHD_OPTION_LISTEN_SOCKET, dinleyici.soket_.Tanitici(),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kBaglantiBellegi, MHD_OPTION_CONNECTION_TIMEOUT, bosta,
      MHD_OPTION_STRICT_FOR_CLIENT, 1, MHD_OPTION_NOTIFY_CONNECTION, +baglantiBildirimi, p,
      MHD_OPTION_URI_LOG_CALLBACK, +uriKaydi, p, MHD_OPTION_NOTIFY_COMPLETED, +bitti, p,
      MHD_OPTION_END);
  if (p->daemon == nullptr) return std::unexpected(temel::Hata("HTTP sunucusu başlatılamadı"));
  dinleyici.soket_.Birak();  // the library owns it now
  p->bekci = std::jthread([p](std::stop_token dur) { p->Bekci(dur); });
  return std::unique_ptr<HttpSunucusu>(new HttpSunucusu(std::move(ic)));
}

void HttpSunucusu::Durdur() {
  Ic& ic = *ic_;
  if (ic.durdu) return;
  ic.durdu = true;
  const auto son = Saat::now() + ic.ayarlar.durmaSuresi;
  const MHD_socket dinleme = MHD_quiesce_daemon(ic.daemon);
  {
    std::unique_lock kilit(ic.mu);
    if (!ic.degisti.wait_until(kilit, son, [&] { return ic.aktif == 0; })) std::_Exit(0);
  }
  // Stopping closes the idle connections; a request that began in the meantime on a
  // kept connection is held to the same deadline.
  std::mutex bitisMu;
  std::condition_variable bitisCv;
  bool bitti = false;
  std::thread durdurucu([&] {
    MHD_stop_daemon(ic.daemon);
    std::lock_guard kilit(bitisMu);
    bitti = true;
    bitisCv.notify_all();
  });
  {
    std::unique_lock kilit(bitisMu);
    if (!bitisCv.wait_until(kilit, son, [&] { return bitti; })) std::_Exit(0);
  }
  durdurucu.join();
  ic.bekci = {};
  if (dinleme != MHD_INVALID_SOCKET) sistem::SoketiKapat(dinleme);
}

}  // namespace arayuz
