#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "arayuz/sunucu.h"
#include "temel/hata.h"
#include "temel/zaman.h"

namespace calisma {
class Klasor;
struct Secenek;
struct Sonuc;
}  // namespace calisma

namespace arayuz {

class MusteriYolu;
class Toplu;
struct ayKaydi;
struct bekleyenDosyalar;
struct dosyaSahibi;

// A line of the activity log.
struct GunlukSatiri {
  temel::Zaman zaman;
  std::string klasor;
  std::string metin;
};

inline constexpr std::size_t kGunlukSiniri = 30;

// The working folder's pages: opening and creating it, the dashboard with the batch and
// automatic processing, the activity log, bringing and placing files, the sample agency,
// and the tool picker. It owns the log, the months automatic
// processing tried, the pending files and the batch slot.
class KlasorYolu : private SayfaCercevesi {
 public:
  // `yukleKilidi` is the lock the month road's uploads share; the batch slot is shared with
  // the month road, which records its summary writes there.
  KlasorYolu(const SayfaCercevesi& cerceve, std::mutex& yukleKilidi_, std::shared_ptr<Toplu> toplu_,
             MusteriYolu& musteriYolu_);
  // A batch still running goes on without the road and writes nothing of it.
  ~KlasorYolu();

  // GET "arac": the tool picker of the job cards.
  void aracSec(Yazici& w, const Istek& istek);

  // The agency dashboard of the request's folder.
  void pano(Yazici& w, const Istek& istek);
  // POST "pano": opens the folder, or hands over to klasorOlustur, and goes to its dashboard.
  void panoAc(Yazici& w, const Istek& istek);
  // POST "klasor-olustur": makes a new or empty folder a working folder, or opens one.
  void klasorOlustur(Yazici& w, const Istek& istek);
  // POST "pano-calistir": a batch of the months the form selects, all months without one.
  void panoCalistir(Yazici& w, const Istek& istek);
  // POST "otomatik": automatic processing of the folder on or off.
  void otomatikDegistir(Yazici& w, const Istek& istek);

  // Bringing files: the file page with a message (empty: none), the file check and a new
  // owner.
  void dosyaEkle(Yazici& w, const Istek& istek, std::string hata);
  void dosyalaraBak(Yazici& w, const Istek& istek);
  void sahipEkle(Yazici& w, const Istek& istek);
  // POST "dosya-yerlestir": the confirmed files written, their months run.
  void dosyalariYerlestir(Yazici& w, const Istek& istek);

  // A new sample agency made the working folder, the previous one removed; then the
  // chosen tool's page after a batch of all its months, or the dashboard.
  void ornekAjansAc(Yazici& w, const Istek& istek);

 private:
  friend struct deneme::SunucuErisimi;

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

  // The dashboard with a message in its error box; a 303 to the folder's dashboard, `ek`
  // being more of its query, from "&".
  void panoMesajla(Yazici& w, const Istek& istek, const std::string& yol, std::string mesaj);
  void panoyaDon(Yazici& w, const std::string& yol, std::string_view ek = {});

  // The owner the file forms name, the confirm page of the pending set (shown again with
  // the submitted choices when `istek` is given), and the error page of this flow.
  dosyaSahibi sahipOf(const Istek& istek);
  void onayGoster(Yazici& w, const calisma::Klasor& k, bekleyenDosyalar& b, std::string hata,
                  const Istek* istek);
  void panoHatasi(Yazici& w, const std::string& yol, std::string mesaj);
  // Runs the (customer, month) pairs inside the request when the batch slot is free;
  // false, with nothing run, when another batch holds it.
  std::pair<std::vector<calisma::Sonuc>, bool> aylariIsle(
      const calisma::Klasor& k, const std::string& yol,
      std::set<std::pair<std::string, std::string>> ciftler);

  // Held through a whole upload, file check, placing, month opening or candidate run;
  // always taken before mu.
  std::mutex& yukleKilidi;
  // The page a refused candidate owner goes back to.
  MusteriYolu& musteriYolu;
  bool otomatik = true;  // the dashboard offers automatic processing

  std::mutex mu;  // guards the fields below it
  SiraliDepo<GunlukSatiri> gunluk{kGunlukSiniri};
  std::map<std::string, std::string> denenen;  // month key → signature tried
  // The one pending set of brought files; only the latest confirm page can place.
  std::shared_ptr<bekleyenDosyalar> bekleyen;

  std::shared_ptr<Toplu> toplu;  // the batch slot, under a lock of its own
};

}  // namespace arayuz
