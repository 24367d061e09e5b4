// The one file that speaks to the HTTP library, with form.cpp for multipart bodies. The
// library parses requests and manages connections; this file adds what it does not
// refuse by itself (ambiguous framing, odd targets, bytes it hides), refuses on the head
// alone what the caller refuses, reads and caps every body before the handler runs, cuts
// slow headers and slow bodies, keeps a slot free for new clients and stops the server
// within a deadline.

#include "ag/http.h"

#include <microhttpd.h>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <expected>
#include <mutex>
#include <set>
#include <thread>

#include "ag/form_ic.h"
#include "ag/http_ic.h"
#include "temel/bicim.h"

namespace ag {

namespace {

using Saat = std::chrono::steady_clock;

// A body past its cap is read on to its end so that the browser, still sending, gets
// the answer; beyond this the connection is dropped instead.
constexpr std::uint64_t kAtmaSiniri = std::uint64_t{1} << 30;
// The connections a browser opens to one server at once: this many slots are kept free,
// so that a page and its parts are served whole while others hold the rest.
constexpr std::size_t kTarayicininBaglantilari = 6;

bool AsciiBaslar(std::string_view metin, std::string_view onek) {
  return metin.size() >= onek.size() && AsciiEsit(metin.substr(0, onek.size()), onek);
}

// What the watchdog knows of one connection. Both times are unset while the server
// itself is busy with it: a handler runs or its answer goes out.
struct Baglanti {
  sistem::SoketNo soket = sistem::kSoketYok;
  // When the request's headers or its body must have arrived.
  std::optional<Saat::time_point> sinir;
  // Up to when the connection has earned its slot: the start of its wait for a request,
  // or the start of a body plus its bytes so far at the least rate. The one earned least
  // far gives its slot up first.
  std::optional<Saat::time_point> hakEdilen;
  Saat::time_point govdeBasi;  // when the head of the request being read was whole
  std::string hedef;           // the raw target of the request being read
  bool kesildi = false;        // shut down by the server; its thread has yet to close it
};

// One request from its first handler call to its completion.
struct IstekDurumu {
  Istek istek;
  Baglanti* baglanti = nullptr;
  std::uint64_t sinir = kVarsayilanGovdeSiniri;
  std::uint64_t alinan = 0;
  bool asildi = false;
  std::unique_ptr<FormOkuyucu> form;  // none: the body is no form and is only counted
  std::optional<temel::Hata> formHatasi;
};

Ciftler Degerler(MHD_Connection* baglanti, MHD_ValueKind tur) {
  struct Toplanan {
    Ciftler ciftler;
    std::exception_ptr firlatilan;  // thrown inside the library's call, rethrown after it
  } t;
  MHD_get_connection_values_n(
      baglanti, tur,
      [](void* cls, MHD_ValueKind, const char* ad, std::size_t adBoyu, const char* deger,
         std::size_t degerBoyu) noexcept -> MHD_Result {
        auto& top = *static_cast<Toplanan*>(cls);
        try {
          top.ciftler.emplace_back(std::string(ad, adBoyu), deger == nullptr
                                                                ? std::string()
                                                                : std::string(deger, degerBoyu));
          return MHD_YES;
        } catch (...) {
          top.firlatilan = std::current_exception();
          return MHD_NO;
        }
      },
      &t);
  if (t.firlatilan) std::rethrow_exception(t.firlatilan);
  return std::move(t.ciftler);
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

// A method or header name: the token characters of HTTP.
bool Belirtec(std::string_view metin) {
  constexpr std::string_view kIsaretler = "!#$%&'*+-.^_`|~";
  return !metin.empty() && std::ranges::all_of(metin, [&](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kIsaretler.find(c) != std::string_view::npos;
  });
}

// No control character (a CR, LF or NUL among them); a tab only where it is allowed.
bool DenetimsizMi(std::string_view metin, bool sekmeOlur) {
  return std::ranges::none_of(metin, [&](char c) {
    return (static_cast<unsigned char>(c) < 0x20 && !(sekmeOlur && c == '\t')) || c == '\x7f';
  });
}

// The request head as the browser writes it: "Method target version", then "Name: value"
// lines, each line ended by CRLF, then an empty line.
std::size_t YazilmisBoy(const Istek& istek, std::string_view surum) {
  std::size_t boy = istek.yontem.size() + 1 + istek.hedef.size() + 1 + surum.size() + 2 + 2;
  for (const auto& [ad, deger] : istek.basliklar) boy += ad.size() + 2 + deger.size() + 2;
  return boy;
}

// Requests that the library would read one way and a proxy, the router or the handler
// another: they are refused before any handler sees them.
bool Kabul(const Istek& istek, std::string_view surum, const MHD_ConnectionInfo* basBoyu) {
  if (!Belirtec(istek.yontem) || !DenetimsizMi(istek.hedef, false)) return false;
  for (const auto& [ad, deger] : istek.basliklar)
    if (!Belirtec(ad) || !DenetimsizMi(deger, true)) return false;
  // The library ends a value at a NUL and joins a folded line to the name before it, but
  // counts every byte of the head: bytes it hid show up as a difference in length.
  if (basBoyu == nullptr || basBoyu->header_size != YazilmisBoy(istek, surum)) return false;
  if (!istek.hedef.starts_with('/') || istek.hedef.find("%00") != std::string::npos) return false;
  if (Say(istek.basliklar, "Host") > 1) return false;
  const std::size_t uzunluklar = Say(istek.basliklar, "Content-Length");
  const std::size_t kodlamalar = Say(istek.basliklar, "Transfer-Encoding");
  if (uzunluklar > 1 || kodlamalar > 1 || (uzunluklar == 1 && kodlamalar == 1)) return false;
  if (uzunluklar == 1 && !SayiOku(*istek.Baslik("Content-Length"))) return false;
  if (kodlamalar == 1 && !AsciiEsit(*istek.Baslik("Transfer-Encoding"), "chunked")) return false;
  return true;
}

// The headers of an answer as they go out, the cookies and the close among them.
Ciftler GidenBasliklar(const Cevap& cevap, bool kapat) {
  Ciftler basliklar = cevap.basliklar;
  for (const Cerez& cerez : cevap.cerezler)
    basliklar.emplace_back(MHD_HTTP_HEADER_SET_COOKIE, cerez.SetCookie());
  if (kapat) basliklar.emplace_back(MHD_HTTP_HEADER_CONNECTION, "close");
  return basliklar;
}

// The library's answer (none when it has no memory for one), or the name of the first
// header that cannot go out as it is: the library would drop it without a word.
std::expected<MHD_Response*, std::string> Yanit(const Cevap& cevap, bool kapat) {
  const Ciftler basliklar = GidenBasliklar(cevap, kapat);
  for (const auto& [ad, deger] : basliklar)
    if (!Belirtec(ad) || !DenetimsizMi(deger, true)) return std::unexpected(ad);
  MHD_Response* yanit = MHD_create_response_from_buffer(
      cevap.govde.size(), const_cast<char*>(cevap.govde.data()), MHD_RESPMEM_MUST_COPY);
  if (yanit == nullptr) return nullptr;
  for (const auto& [ad, deger] : basliklar)
    if (MHD_add_response_header(yanit, ad.c_str(), deger.c_str()) != MHD_YES) {
      MHD_destroy_response(yanit);
      return std::unexpected(ad);
    }
  return yanit;
}

Cevap DuzMetin(int durum, std::string metin) {
  return Cevap{durum, {{"Content-Type", "text/plain; charset=utf-8"}}, {}, std::move(metin) + "\n"};
}

std::string BeklenmeyenHata() {
  try {
    throw;
  } catch (const std::exception& e) {
    return temel::Bicimle("beklenmeyen bir hata: %v", e.what());
  } catch (...) {
    return "beklenmeyen bir hata";
  }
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
  std::size_t kesilenler = 0;       // (mu) those of them cut and not yet closed
  int aktif = 0;                    // (mu) requests between their first handler call and completion
  // The watchdog stops on a flag of its own rather than a stop token: the library's
  // stop-token wait can miss its wake-up on the Windows threads layer and hang the stop.
  bool bekciDursun = false;  // (mu)
  std::condition_variable bekciUyandir;
  std::thread bekci;

  void Bildir(const std::string& metin) noexcept {
    try {
      if (ayarlar.hataBildir) {
        ayarlar.hataBildir(metin);
        return;
      }
    } catch (...) {
    }
    try {
      sistem::StandartAkis hata(sistem::StandartAkis::Hangisi::Hata);
      hata << metin << '\n' << std::flush;
    } catch (...) {
    }
  }

  void BaglantiBildirimi(MHD_Connection* c, void** baglam, MHD_ConnectionNotificationCode kod) {
    std::lock_guard kilit(mu);
    if (kod == MHD_CONNECTION_NOTIFY_STARTED) {
      auto b = std::make_unique<Baglanti>();
      b->soket = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
      IstekBekle(*b);
      baglantilar.insert(b.get());
      *baglam = b.release();
      // A connection already cut holds its slot only until its thread closes it: counted,
      // it would have a burst of new connections cut more than they need.
      if (baglantilar.size() - kesilenler + kTarayicininBaglantilari > ayarlar.baglantiSiniri)
        EnAzHakEdeniKes(*baglam);
    } else if (auto* b = static_cast<Baglanti*>(*baglam)) {
      // The library closes the socket only after this call, so the watchdog, which
      // holds mu, never shuts down a reused descriptor.
      baglantilar.erase(b);
      if (b->kesildi) --kesilenler;
      delete b;
    }
  }

  // Few slots are left: the connection that has earned its slot least far gives it up, so
  // that the next clients find slots free. Neither the new connection nor one the server
  // is busy with is chosen. (mu)
  void EnAzHakEdeniKes(const void* yeni) {
    Baglanti* en = nullptr;
    for (Baglanti* b : baglantilar)
      if (b != yeni && b->hakEdilen && (en == nullptr || *b->hakEdilen < *en->hakEdilen)) en = b;
    if (en != nullptr) Kes(*en);
  }

  // The time that many bytes take at the least rate a body must keep.
  Saat::duration HizdaSure(std::uint64_t bayt) const {
    return std::chrono::microseconds(bayt * 1'000'000 / ayarlar.govdeHizi);
  }

  // The connection waits for a request: from now on, for its headers. (mu)
  void IstekBekle(Baglanti& b) const {
    if (b.kesildi) return;
    const auto simdi = Saat::now();
    b.sinir = simdi + ayarlar.baslikSuresi;
    b.hakEdilen = simdi;
  }

  // A body has reached `alinan` bytes: what they earned and when the rest is due. A body
  // of unknown length is due by its bytes so far, so it must keep the rate throughout.
  // (mu)
  void GovdeIlerledi(Baglanti& b, std::uint64_t alinan,
                     std::optional<std::uint64_t> uzunluk) const {
    if (b.kesildi) return;
    b.hakEdilen = b.govdeBasi + HizdaSure(alinan);
    b.sinir = b.govdeBasi + ayarlar.govdeSuresi + HizdaSure(uzunluk.value_or(alinan));
  }

  // The connection's own thread sees the end of the stream and closes it. (mu)
  void Kes(Baglanti& b) {
    b.sinir.reset();
    b.hakEdilen.reset();
    if (!b.kesildi) {
      b.kesildi = true;
      ++kesilenler;
    }
    sistem::SoketiKes(b.soket);
  }

  static Baglanti* BaglantiOf(MHD_Connection* c) {
    return static_cast<Baglanti*>(
        MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT)->socket_context);
  }

  void IstekSatiri(MHD_Connection* c, const char* hedef) {
    Baglanti* b = BaglantiOf(c);
    if (b == nullptr) return;
    std::lock_guard kilit(mu);
    b->hedef = hedef;
  }

  // A request has ended and its answer has been sent: the next request on the connection
  // has the header deadline from now.
  void Bitti(MHD_Connection* c, void* istek) {
    delete static_cast<IstekDurumu*>(istek);
    Baglanti* b = BaglantiOf(c);
    std::lock_guard kilit(mu);
    if (b != nullptr) IstekBekle(*b);
    if (istek == nullptr) return;
    --aktif;
    degisti.notify_all();
  }

  void Bekci() {
    const auto adim = std::clamp<Saat::duration>(
        std::min<Saat::duration>(ayarlar.baslikSuresi, ayarlar.govdeSuresi) / 10,
        std::chrono::milliseconds(5), std::chrono::milliseconds(500));
    std::unique_lock kilit(mu);
    while (!bekciDursun) {
      const auto simdi = Saat::now();
      for (Baglanti* b : baglantilar)
        if (b->sinir && *b->sinir <= simdi) Kes(*b);
      bekciUyandir.wait_for(kilit, adim, [this] { return bekciDursun; });
    }
  }

  MHD_Result Istege(MHD_Connection* c, const char* yol, const char* yontem, const char* surum,
                    const char* veri, std::size_t* veriBoyu, void** baglam) {
    auto* d = static_cast<IstekDurumu*>(*baglam);
    if (d == nullptr) return IlkCagri(c, yol, yontem, surum, baglam);
    if (*veriBoyu > 0) {
      Oku(*d, veri, *veriBoyu);
      *veriBoyu = 0;
      return d->alinan > kAtmaSiniri ? MHD_NO : MHD_YES;
    }
    // The body is whole: from here to its answer sent, the server is the one that is slow.
    {
      std::lock_guard kilit(mu);
      d->baglanti->sinir.reset();
      d->baglanti->hakEdilen.reset();
    }
    return Cevapla(c, *d);
  }

  MHD_Result IlkCagri(MHD_Connection* c, const char* yol, const char* yontem, const char* surum,
                      void** baglam) {
    Baglanti* b = BaglantiOf(c);
    if (b == nullptr) return MHD_NO;
    auto* d = new IstekDurumu;
    *baglam = d;
    d->baglanti = b;
    Istek& istek = d->istek;
    {
      std::lock_guard kilit(mu);
      b->sinir.reset();
      b->hakEdilen.reset();
      istek.hedef = std::move(b->hedef);
      ++aktif;
    }
    istek.yontem = yontem;
    istek.yol = yol;
    istek.basliklar = Degerler(c, MHD_HEADER_KIND);

    // Answering on the first call makes the library close the connection: exactly
    // what a refused request needs, and never what a served one gets.
    if (!Kabul(istek, surum, MHD_get_connection_info(c, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)))
      return Gonder(c, istek, DuzMetin(400, "400 Bad Request"), true);

    istek.sorgu = Degerler(c, MHD_GET_ARGUMENT_KIND);
    if (const std::string* u = istek.Baslik("Content-Length")) istek.uzunluk = SayiOku(*u);
    // A body declared past what would ever be read to its end is not read at all.
    if (istek.uzunluk && *istek.uzunluk > kAtmaSiniri) return MHD_NO;
    // A refused request gives up its slot at once: a body it holds back must not keep it.
    if (ayarlar.basDenetimi)
      if (std::optional<Cevap> red = ayarlar.basDenetimi(istek))
        return Gonder(c, istek, *red, true);
    if (ayarlar.govdeSiniri) d->sinir = ayarlar.govdeSiniri(istek.yontem, istek.yol);
    {
      std::lock_guard kilit(mu);
      b->govdeBasi = Saat::now();
      GovdeIlerledi(*b, 0, istek.uzunluk);
    }

    if (istek.yontem == "POST") {
      const std::string* tur = istek.Baslik("Content-Type");
      if (tur != nullptr && AsciiBaslar(*tur, "application/x-www-form-urlencoded")) {
        d->form = UrlFormuOkuyucu(d->sinir);
      } else if (tur != nullptr && AsciiBaslar(*tur, "multipart/form-data")) {
        d->form = CokParcaliOkuyucu(c, d->sinir, istek.uzunluk);
        if (d->form == nullptr)
          d->formHatasi = temel::Hata("form okunamadı: çok parçalı gövdenin sınır dizisi yok");
      }
    }
    return MHD_YES;
  }

  void Oku(IstekDurumu& d, const char* veri, std::size_t boyut) {
    d.alinan += boyut;
    {
      std::lock_guard kilit(mu);
      GovdeIlerledi(*d.baglanti, d.alinan, d.istek.uzunluk);
    }
    if (d.asildi) return;
    if (d.alinan > d.sinir) {
      d.asildi = true;
      d.formHatasi = temel::Hata(temel::Bicimle("istek gövdesi %d bayt sınırını aşıyor", d.sinir),
                                 GovdeSiniriAsildi);
      d.form.reset();
      return;
    }
    if (d.form != nullptr && !d.form->Oku(std::string_view(veri, boyut))) {
      d.formHatasi = d.form->Bitir().error();
      d.form.reset();
    }
  }

  MHD_Result Cevapla(MHD_Connection* c, IstekDurumu& d) {
    if (d.formHatasi)
      d.istek.govde = std::unexpected(*d.formHatasi);
    else if (d.form != nullptr)
      d.istek.govde = d.form->Bitir();
    d.form.reset();
    Cevap cevap;
    try {
      cevap = isleyici(d.istek);
    } catch (...) {
      cevap = DuzMetin(500, BeklenmeyenHata());
    }
    return Gonder(c, d.istek, cevap, d.asildi);
  }

  // A header the handler set that cannot go out is the handler's fault: the answer
  // becomes a 500 rather than go out without it.
  MHD_Result Gonder(MHD_Connection* c, const Istek& istek, const Cevap& cevap, bool kapat) {
    auto yanit = Yanit(cevap, kapat);
    unsigned durum = static_cast<unsigned>(cevap.durum);
    if (!yanit) {
      Bildir(temel::Bicimle("%s %s: cevabın %q başlığı gönderilemiyor; yerine 500 gönderildi",
                            istek.yontem, istek.hedef, yanit.error()));
      yanit = Yanit(DuzMetin(500, "beklenmeyen bir hata"), kapat);
      durum = 500;
    }
    if (!yanit || *yanit == nullptr) return MHD_NO;
    const MHD_Result sonuc = MHD_queue_response(c, durum, *yanit);
    MHD_destroy_response(*yanit);
    return sonuc;
  }

  // The library is C: nothing may unwind through it. A callback that fails is reported
  // and the library told to stop (dur); one that returns nothing just returns.
  template <typename Islev>
  auto Korunarak(Islev&& islev, std::invoke_result_t<Islev> dur) noexcept {
    try {
      return islev();
    } catch (...) {
      Bildir(BeklenmeyenHata());
      return dur;
    }
  }
  template <typename Islev>
  void Korunarak(Islev&& islev) noexcept {
    try {
      islev();
    } catch (...) {
      Bildir(BeklenmeyenHata());
    }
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
                              MHD_ConnectionNotificationCode kod) noexcept {
    IcOf(cls).Korunarak([&] { IcOf(cls).BaglantiBildirimi(c, baglam, kod); });
  };
  auto uriKaydi = [](void* cls, const char* hedef, MHD_Connection* c) noexcept -> void* {
    IcOf(cls).Korunarak([&] { IcOf(cls).IstekSatiri(c, hedef); });
    return nullptr;
  };
  auto bitti = [](void* cls, MHD_Connection* c, void** baglam,
                  MHD_RequestTerminationCode) noexcept {
    IcOf(cls).Korunarak([&] { IcOf(cls).Bitti(c, *baglam); });
  };
  auto istege = [](void* cls, MHD_Connection* c, const char* yol, const char* yontem,
                   const char* surum, const char* veri, std::size_t* veriBoyu,
                   void** baglam) noexcept -> MHD_Result {
    return IcOf(cls).Korunarak(
        [&] { return IcOf(cls).Istege(c, yol, yontem, surum, veri, veriBoyu, baglam); }, MHD_NO);
  };

  const auto bosta = static_cast<unsigned>(ic->ayarlar.bostaSuresi.count());
  // Larger reads than the library's default make a 64 MiB upload parse in a fraction
  // of the time. The request head must fit too, with the library's copy of its cookies:
  // a browser sends this address up to 180 cookies of 4 KB that other programs set. Only
  // the bytes that arrive take memory.
  constexpr std::size_t kBaglantiBellegi = 2 * 1024 * 1024;
  p->daemon = MHD_start_daemon(
      MHD_USE_THREAD_PER_CONNECTION | MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_POLL | MHD_USE_ITC,
      0, nullptr, nullptr, +istege, p, MHD_OPTION_LISTEN_SOCKET, dinleyici.soket_.Tanitici(),
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, kBaglantiBellegi, MHD_OPTION_CONNECTION_TIMEOUT, bosta,
      MHD_OPTION_CONNECTION_LIMIT, ic->ayarlar.baglantiSiniri, MHD_OPTION_STRICT_FOR_CLIENT, 1,
      MHD_OPTION_NOTIFY_CONNECTION, +baglantiBildirimi, p, MHD_OPTION_URI_LOG_CALLBACK, +uriKaydi,
      p, MHD_OPTION_NOTIFY_COMPLETED, +bitti, p, MHD_OPTION_END);
  if (p->daemon == nullptr) return std::unexpected(temel::Hata("HTTP sunucusu başlatılamadı"));
  dinleyici.soket_.Birak();  // the library owns it now
  p->bekci = std::thread([p] { p->Bekci(); });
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
  {
    std::lock_guard kilit(ic.mu);
    ic.bekciDursun = true;
  }
  ic.bekciUyandir.notify_all();
  ic.bekci.join();
  if (dinleme != MHD_INVALID_SOCKET) sistem::SoketiKapat(dinleme);
}

}  // namespace ag
