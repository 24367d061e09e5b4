#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/musteri/panel.h"
#include "paket/paket.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace calisma {
class Klasor;
struct Secenek;
struct Sonuc;
}  // namespace calisma
namespace uygula {
struct Girdi;
}  // namespace uygula
namespace rapor {
struct Rapor;
}  // namespace rapor
namespace itiraz {
struct Grup;
}  // namespace itiraz
namespace donustur {
struct Taraf;
}  // namespace donustur
namespace beyan {
struct Kayit;
}  // namespace beyan

namespace arayuz {

class RaporDeposu;
class Toplu;
struct ayKaydi;
struct ayOzetiSonucu;

namespace deneme {
struct SunucuErisimi;
}  // namespace deneme

struct Yazici;
struct bekleyenDosyalar;
struct dosyaSahibi;
struct oturum;
struct kayitliRapor;
struct guncelKayit;
struct musavirGirdisi;
struct paketKlasoreVerisi;
class csvYazici;
namespace sablon {
struct Cerceve;
struct AnaVerisi;
}  // namespace sablon

// A page: it writes the page into the writer with the frame keys the renderer set.
using SayfaIslevi = std::function<void(HtmlYazici&, const sablon::Cerceve&)>;

// Closed once; everyone waiting on it wakes then.
class Sinyal {
 public:
  void Kapat();
  void Bekle() const;
  // Waits at most that long; true when it was closed.
  bool Bekle(std::chrono::milliseconds sure) const;
  bool KapaliMi() const;

 private:
  mutable std::mutex mu_;
  mutable std::condition_variable cv_;
  bool kapali_ = false;
};

// A line of the activity log.
struct GunlukSatiri {
  temel::Zaman zaman;
  std::string klasor;
  std::string metin;
};

inline constexpr std::size_t kGunlukSiniri = 30;
inline constexpr std::size_t kPanelSiniri = 20;

// The listener a started server serves, and the address the user opens.
struct Dinleme {
  Dinleyici dinleyici;
  std::string baslangic;  // "http://127.0.0.1:<port>/<token>/"
};

// The local web server and the owner of all in-memory state of the web interface;
// nothing of it is written to disk.
class Sunucu {
 public:
  using Saat = std::function<temel::Zaman()>;
  using KlasorBul = std::function<temel::HataVeya<std::string>()>;

  // Fails only when the random source gives no token.
  static temel::HataVeya<std::unique_ptr<Sunucu>> Yeni(Saat simdi);
  // A batch still running goes on without the server and writes nothing of it.
  ~Sunucu();

  // Listens on 127.0.0.1 at the port (0: any free port) and records the address that
  // the request gate compares the Host header with.
  temel::HataVeya<Dinleme> Dinle(int port);

  const std::string& Jeton() const { return kapi.Jeton(); }

  // Serves what Dinle listens on, every request through the gate with the body caps of
  // its route.
  temel::HataVeya<std::unique_ptr<HttpSunucusu>> Sun(Dinleme dinleme);

  // The gate in front of every page, then the route.
  Cevap ServeHTTP(const Istek& istek);

  // The report of a run as one HTML file to keep: the report page without script or
  // links, carrying the pages' security policy. A page that failed part-way comes back
  // as far as it was written, with the error.
  std::pair<std::string, std::optional<temel::Hata>> RaporHTML(const rapor::Rapor& r) const;

  // Writes the customer's panel of its 12 newest months into the customer's "panel"
  // folder and gives what it wrote. When no month has figures nothing is written and the
  // error is of the kind ErrPanelRakamsiz, the result still naming the months and why.
  std::pair<PanelSonucu, std::optional<temel::Hata>> MusteriPaneliYaz(const std::string& klasor,
                                                                      const std::string& musteri);

  // The accountant package of the report as a ZIP, its declaration check made with the
  // record; the figures are not marked as saved ones.
  temel::Durum MusavirPaketi(const paket::Yazici& w, const rapor::Rapor& r,
                             const beyan::Kayit& kayit) const;

  // Closed when the user closes the program from its page; the command line waits on it.
  Sinyal Kapat;

 private:
  friend struct deneme::SunucuErisimi;

  explicit Sunucu(std::string jeton);

  // Starts a batch over the folder on a task of its own when the batch slot is free;
  // the signal closes when it ends. None when the slot is taken or the folder does not
  // open.
  std::shared_ptr<const Sinyal> topluBaslat(const std::string& yol, bool kendiliginden,
                                            calisma::Secenek secenek);
  // Whether the dashboard of the folder processes months on its own now.
  bool kendiligindenAcik(const calisma::Klasor& klasor, const std::string& yol);
  // Starts a batch of the months whose inputs changed since they were last tried, and
  // gives it a moment; true when one started.
  bool kendiligindenIsle(const calisma::Klasor& klasor, const std::string& yol,
                         std::span<const ayKaydi> kayitlar);
  void gunlugeYaz(const std::string& yol, std::string metin);
  // The folder's log lines, newest first.
  std::vector<GunlukSatiri> gunlukOf(const std::string& yol);

  // GET "arac": the tool picker of the job cards.
  void aracSec(Yazici& w, const Istek& istek);

  // GET "karsilastirma": the folder's customers side by side for one month.
  void karsilastirma(Yazici& w, const Istek& istek);
  // GET and POST "musteri-ayar": a customer's settings, one section saved per POST.
  void musteriAyari(Yazici& w, const Istek& istek);

  // The agency dashboard of the request's folder; a message goes into its error box.
  void pano(Yazici& w, const Istek& istek);
  void panoMesajla(Yazici& w, const Istek& istek, const std::string& yol, std::string mesaj);
  // POST "pano": opens the folder, or hands over to klasorOlustur, and goes to its dashboard.
  void panoAc(Yazici& w, const Istek& istek);
  // POST "klasor-olustur": makes a new or empty folder a working folder, or opens one.
  void klasorOlustur(Yazici& w, const Istek& istek);
  // POST "pano-calistir": a batch of the months the form selects, all months without one.
  void panoCalistir(Yazici& w, const Istek& istek);
  // POST "otomatik": automatic processing of the folder on or off.
  void otomatikDegistir(Yazici& w, const Istek& istek);
  // A 303 to the folder's dashboard; `ek` is more of its query, from "&".
  void panoyaDon(Yazici& w, const std::string& yol, std::string_view ek = {});

  // Bringing files: the file page with a message (empty: none), the file check, a new
  // owner, the confirm page of the pending set (shown again with the submitted choices
  // when `istek` is given), and the error page of this flow.
  dosyaSahibi sahipOf(const Istek& istek);
  void dosyaEkle(Yazici& w, const Istek& istek, std::string hata);
  void dosyalaraBak(Yazici& w, const Istek& istek);
  void sahipEkle(Yazici& w, const Istek& istek);
  void onayGoster(Yazici& w, const calisma::Klasor& k, bekleyenDosyalar& b, std::string hata,
                  const Istek* istek);
  void panoHatasi(Yazici& w, const std::string& yol, std::string mesaj);
  // POST "dosya-yerlestir": the confirmed files written, their months run.
  void dosyalariYerlestir(Yazici& w, const Istek& istek);
  // Runs the (customer, month) pairs inside the request when the batch slot is free;
  // false, with nothing run, when another batch holds it.
  std::pair<std::vector<calisma::Sonuc>, bool> aylariIsle(
      const calisma::Klasor& k, const std::string& yol,
      std::set<std::pair<std::string, std::string>> ciftler);

  // The working folder a request names in its "klasor" field, trimmed; a POST makes it
  // the remembered one. Without the field, the remembered folder.
  std::string klasorOf(const Istek& istek);

  // "/" + token + "/": the root of every page's address.
  std::string kok() const { return kapi.Kok(); }
  // Renders the page as HTML in the writer's theme. A page that throws is sent as far as
  // it was written, followed by the error; the status stays.
  void goster(Yazici& w, const SayfaIslevi& sayfa);
  void goster(Yazici& w, const SayfaIslevi& sayfa, sablon::Cerceve c);
  // The home page with the working-folder keys added.
  void anaGoster(Yazici& w, sablon::AnaVerisi veri);
  // The home page with an error.
  void ana(Yazici& w, std::string mesaj);
  // The answer to a report id that names no stored report.
  void raporYok(Yazici& w);

  struct rota;
  static std::span<const rota> rotalar();
  void yonlendir(Yazici& w, const Istek& istek, std::string_view rotaYolu);
  void sayfaYok(Yazici& w);
  // The closing page; the program closes a moment later.
  void kapatSayfasi(Yazici& w);

  // A stored POST page, or the home page telling that it is gone.
  void kayitliSayfa(Yazici& w, std::string_view id);

  // The upload of one month and the built-in sample month: each makes a new mapping
  // state current and sends the browser to the column page.
  void yukle(Yazici& w, const Istek& istek);
  void ornek(Yazici& w);
  // The home page with the message and the note, offering the chosen sides again.
  void yuklemeHatasi(Yazici& w, const Istek& istek, std::string mesaj, std::string tani);
  // The answer to an uploaded file that did not read: its error with a diagnostic note.
  void okunamadi(Yazici& w, const Istek& istek, std::string_view tur, std::string_view taraf,
                 std::size_t sira, std::string_view ad, const temel::Hata& hata);

  // The column page of the current mapping state; the stale-page answer when the address
  // names another state.
  void sutunlar(Yazici& w, const Istek& istek);
  // Makes the state current and sends the browser to its column page.
  void sutunlaraGit(Yazici& w, std::shared_ptr<const arayuz::oturum> o);
  // Puts the message and note into the state, makes it current again unless a newer
  // state replaced it meanwhile, and sends the browser to its column page.
  void sutunlaraDon(Yazici& w, arayuz::oturum o, std::string mesaj, std::string tani);
  // The column page, with a note over the files when one lacks a required column.
  void eslemeGoster(Yazici& w, const arayuz::oturum& o, std::string mesaj);
  void eslemeGosterTani(Yazici& w, const arayuz::oturum& o, std::string mesaj, std::string tani);

  // POST "klasor-ac": a month of the working folder made the mapping state, then its
  // column page, or its run when its summary is finished.
  void klasorAc(Yazici& w, const Istek& istek);
  // Records the state's final choices in the customer's profile with the bank parties the
  // run used; bank words are kept only when they differ from the built-in ones.
  temel::Durum profilKaydet(const arayuz::oturum& o, const std::vector<donustur::Taraf>& taraflar);

  // The column page's submit: the user's choices applied to a copy of the state, then the
  // run.
  void calistir(Yazici& w, const Istek& istek);
  // The answer to a column page whose state is no longer the current one (none: no state
  // at all).
  void eskiSutunSayfasi(Yazici& w, const Istek& istek, const arayuz::oturum* o);
  // Runs the state's files with the bank words; a failure goes back to the column page
  // with a note, a report is stored and shown. `sutunSayfasindan` tells a run from the
  // column page from one started without it.
  void oturumuCalistir(Yazici& w, const Istek& istek, arayuz::oturum o, std::string_view taraflar,
                       bool sutunSayfasindan, uygula::Girdi girdi);
  // Writes the month summary of the state's folder month after its run and records the
  // outcome in the batch state; `kaydedilmemis`: the run used choices the profile lacks.
  ayOzetiSonucu ayOzetiYaz(const arayuz::oturum& o, bool profilKaydedildi, bool kaydedilmemis,
                           const rapor::Rapor& r);
  // The report page and its sub pages under "rapor/"; `kalan` is the path after it.
  void raporGoster(Yazici& w, std::string_view kalan);
  void raporSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id);
  // The seller's A4 page of a working-folder month, and the product profit page.
  void musteriRaporu(Yazici& w, const kayitliRapor& k, std::string_view id);
  void urunler(Yazici& w, const kayitliRapor& k, std::string_view id);
  // The candidates of the folder, with the message in an error box when there is one.
  void adaylar(Yazici& w, const std::string& yol, std::string mesaj);
  // POST "aday-calistir": a candidate's last months run and stored, then its pre-review.
  void adayCalistir(Yazici& w, const Istek& istek);
  // The printable pre-review of a candidate's run.
  void onIncelemeGoster(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // POST "musteri-paneli": writes the panel and shows what came of it; GET
  // "musteri-paneli/<id>/dosya": a kept panel's file.
  void musteriPaneli(Yazici& w, const Istek& istek);
  void panelIndir(Yazici& w, std::string_view id);
  // The dispute file of a stored report and its groups' pages and CSV files; `kalan` is
  // what follows "itiraz/".
  void itirazSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id, std::string_view kalan);
  // The report's dispute groups, the days counted to the clock reading given.
  std::vector<itiraz::Grup> itirazGruplari(const kayitliRapor& k, const temel::Zaman& an) const;
  // The first line of a report's CSV file from sample data, or nothing.
  std::string ornekCSVSatiri(const kayitliRapor& k);
  // A new sample agency made the working folder, the previous one removed; then the
  // chosen tool's page after a batch of all its months, or the dashboard.
  void ornekAjansAc(Yazici& w, const Istek& istek);
  // Whether the path is the current sample folder.
  bool ornekAjansKlasoru(const std::string& yol);
  // Whether the page belongs to the sample agency: its folder is the sample folder, or
  // its report id names a report made from it.
  bool ornekAjansSayfasi(const sablon::Cerceve& c);

  // Starts a download of the report's CSV file with the name part and lets the writer
  // write its rows.
  void csvBaslat(Yazici& w, std::string_view ad, const kayitliRapor& k,
                 const std::function<void(csvYazici&)>& yaz);

  // The report's sub pages that follow the customer's settings as they are now; false,
  // with nothing written, when the sub part and method name none of them.
  bool ekSayfa(Yazici& w, const Istek& istek, std::string_view kalan);
  // The stored report with the customer's current VAT rates and declaration record; a
  // report of uploaded files or of a candidate keeps its own.
  temel::HataVeya<guncelKayit> guncelRapor(std::shared_ptr<const kayitliRapor> k) const;
  // The withholding schedule page and its CSV, with the single VAT rate typed as "kdv".
  void cizelgeSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  void cizelgeIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // The declaration check page and its CSV, for GET and for the form's POST.
  void beyanSayfasi(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  void beyanIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // The accountant package's files, or the first page that failed to render.
  temel::HataVeya<std::vector<paket::Dosya>> musavirDosyalari(const musavirGirdisi& g,
                                                              const rapor::Rapor& r) const;
  // The package as a download, from the report page or from the declaration page's form.
  void paketIndir(Yazici& w, const Istek& istek, const guncelKayit& g, std::string_view id);
  // Writes the package of a working-folder month into the month's folder and sends the
  // browser to the result; the result page of the last such write.
  bool paketKlasore(Yazici& w, std::string_view id);
  bool paketKlasoreSonucu(Yazici& w, std::string_view id);
  paketKlasoreVerisi paketiKlasoreYaz(std::shared_ptr<const kayitliRapor> k, std::string_view id);

  // The token, the address and the stored POST pages, behind the gate.
  ag::Kapi kapi;
  // Set before serving starts and never changed afterwards: read without a lock.
  Saat simdi;
  bool otomatik = false;
  KlasorBul evKlasoru;

  std::once_flag kapat;  // the closing step runs once however often it is asked for
  std::mutex mu;         // guards the fields below it up to yukleKilidi
  std::string klasor;    // the remembered working folder
  std::string ornekAjans;
  // The one current column-mapping state; never changed once current, only replaced.
  std::shared_ptr<const arayuz::oturum> oturum;
  SiraliDepo<GunlukSatiri> gunluk{kGunlukSiniri};
  SiraliDepo<std::shared_ptr<const PanelSonucu>> paneller{kPanelSiniri};  // written panels
  std::map<std::string, std::string> denenen;  // month key → signature tried
  // The one pending set of brought files; only the latest confirm page can place.
  std::shared_ptr<bekleyenDosyalar> bekleyen;

  // Held through a whole upload, file check, placing, month opening or candidate run;
  // always taken before mu.
  std::mutex yukleKilidi;

  std::shared_ptr<Toplu> toplu;  // the batch slot, under a lock of its own
  // Finished runs, under a lock of their own; shared read-only once stored.
  std::unique_ptr<RaporDeposu> raporlar;

  // The closing step's task, cancelled by the server's end while it waits; last, so that
  // it ends before anything it uses. A flag and a condition variable rather than a stop
  // token: the library's stop-token wait can miss its wake-up on Windows' threads layer.
  struct kapatmaGorevi {
    std::mutex mu;
    std::condition_variable cv;
    bool iptal = false;  // (mu)
    std::thread is;
    ~kapatmaGorevi();
  } kapatma;
};

}  // namespace arayuz
