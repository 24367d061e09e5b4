#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arayuz/ag_ic.h"
#include "arayuz/ortak/cerceve_ic.h"
#include "temel/hata.h"

namespace uygula {
struct Girdi;
}  // namespace uygula
namespace rapor {
struct Rapor;
}  // namespace rapor
namespace donustur {
struct Taraf;
}  // namespace donustur

namespace arayuz {

class Toplu;
struct ayOzetiSonucu;
struct oturum;

// The single month's pages: the upload and the built-in sample month, the column page,
// the run, a working-folder month opened, and the report page. It owns the one current
// column-mapping state.
class AyYolu : private SayfaCercevesi {
 public:
  // `yukleKilidi` is the lock uploads share with the file check, placing and candidate
  // runs; the batch slot is where a month's summary write is recorded.
  AyYolu(const SayfaCercevesi& cerceve, std::mutex& yukleKilidi_, std::shared_ptr<Toplu> toplu_)
      : SayfaCercevesi(cerceve), yukleKilidi(yukleKilidi_), toplu(std::move(toplu_)) {}

  // The upload of one month and the built-in sample month: each makes a new mapping
  // state current and sends the browser to the column page.
  void yukle(Yazici& w, const Istek& istek);
  void ornek(Yazici& w);
  // The column page of the current mapping state; the stale-page answer when the address
  // names another state.
  void sutunlar(Yazici& w, const Istek& istek);
  // POST "klasor-ac": a month of the working folder made the mapping state, then its
  // column page, or its run when its summary is finished.
  void klasorAc(Yazici& w, const Istek& istek);
  // The column page's submit: the user's choices applied to a copy of the state, then the
  // run.
  void calistir(Yazici& w, const Istek& istek);
  // The report page of a stored report.
  void raporSayfasi(Yazici& w, const kayitliRapor& k, std::string_view id);

  // The report of a run as one HTML file to keep: the report page without script or
  // links, carrying the pages' security policy. A page that failed part-way comes back
  // as far as it was written, with the error.
  std::pair<std::string, std::optional<temel::Hata>> RaporHTML(const rapor::Rapor& r) const;

 private:
  friend struct deneme::SunucuErisimi;

  // The home page with the message and the note, offering the chosen sides again.
  void yuklemeHatasi(Yazici& w, const Istek& istek, std::string mesaj, std::string tani);
  // The answer to an uploaded file that did not read: its error with a diagnostic note.
  void okunamadi(Yazici& w, const Istek& istek, std::string_view tur, std::string_view taraf,
                 std::size_t sira, std::string_view ad, const temel::Hata& hata);

  // Makes the state current and sends the browser to its column page.
  void sutunlaraGit(Yazici& w, std::shared_ptr<const arayuz::oturum> o);
  // Puts the message and note into the state, makes it current again unless a newer
  // state replaced it meanwhile, and sends the browser to its column page.
  void sutunlaraDon(Yazici& w, arayuz::oturum o, std::string mesaj, std::string tani);
  // The column page, with a note over the files when one lacks a required column.
  void eslemeGoster(Yazici& w, const arayuz::oturum& o, std::string mesaj);
  void eslemeGosterTani(Yazici& w, const arayuz::oturum& o, std::string mesaj, std::string tani);

  // Records the state's final choices in the customer's profile with the bank parties the
  // run used; bank words are kept only when they differ from the built-in ones. Gives the
  // profile part of the trail of the profile written.
  temel::HataVeya<std::string> profilKaydet(const arayuz::oturum& o,
                                            const std::vector<donustur::Taraf>& taraflar);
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

  // Held through a whole upload, file check, placing, month opening or candidate run;
  // always taken before mu.
  std::mutex& yukleKilidi;
  std::shared_ptr<Toplu> toplu;  // the batch slot, under a lock of its own

  std::mutex mu;  // guards oturum
  // The one current column-mapping state; never changed once current, only replaced.
  std::shared_ptr<const arayuz::oturum> oturum;
};

}  // namespace arayuz
