#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "calisma/calisma.h"
#include "sistem/sistem.h"
#include "temel/hata.h"

// The server's one batch slot: the batch that holds it, the outcome of the last one, the
// summaries that could not be written, and the messages made of them.
namespace arayuz {

class KlasorYolu;

using Sure = std::chrono::steady_clock::duration;

// A summary a batch could not write, and the trace of the file it left in its place.
struct yazilamayanOzet {
  std::string Neden;
  std::string Kalan;  // "yok": none; empty: it could not be read
};

// A folder once given a key: its identity tells it again under another path.
struct bilinenKlasor {
  std::string anahtar;
  std::string yol;  // cleaned
  sistem::Bilgi bilgi;
};

using ayCifti = std::pair<std::string, std::string>;  // customer, month
// (folder key, customer, month)
using yazilamayanAnahtari = std::tuple<std::string, std::string, std::string>;

struct topluDurumu {
  bool calisiyor = false;
  std::string klasor;
  std::size_t bitti = 0;
  std::size_t toplam = 0;
};

// What the batch task hands on once the months are done.
struct topluBitisi {
  std::vector<std::string> hesaplanan;
  std::size_t yazilamayan = 0;
};

// Shared by the working-folder and month roads and the task of a running batch, which may
// outlive them. `mu` guards every field up to `yolMu`; it is never held together with a
// road's own lock, and the batch service's lock is always taken before it.
class Toplu {
 public:
  std::mutex mu;
  bool calisiyor = false;
  std::string klasor;  // as the page sent it
  std::size_t bitti = 0;
  std::size_t toplam = 0;
  Sure sure{};
  std::size_t sonuc = 0;
  std::size_t yazilamayan = 0;
  std::size_t hata = 0;  // 1: the scan of the customers failed
  std::size_t eksik = 0;
  std::size_t durdu = 0;
  std::map<yazilamayanAnahtari, yazilamayanOzet> yazilamayanlar;  // kept across batches
  std::vector<bilinenKlasor> klasorler;                           // never forgotten
  std::vector<ayCifti> sonYazilamayanlar;
  std::size_t degismeyen = 0;
  std::set<ayCifti> islenen;
  bool kendiliginden = false;
  std::vector<std::string> hesaplanan;  // customer + " " + month name

  // The road a batch writes its log line to; null once the road has gone.
  std::mutex yolMu;
  KlasorYolu* klasorYolu = nullptr;

  topluDurumu durum();
  // One key for one folder on disk however its path is written; another folder made
  // later at the same path gets another key.
  std::string klasorAnahtari(const std::string& yol);
  // Forgets the remembered write failures of the folder whose month now holds a summary
  // other than the one left when the write failed.
  void yazilanlariCikar(const calisma::Klasor& klasor, const std::string& anahtar);

  // Records how one month's summary write outside a batch went: a failure is remembered
  // under the key, a success forgets what was remembered there.
  void yazimSonucu(const yazilamayanAnahtari& yer, std::optional<yazilamayanOzet> hata_);

  // Takes the slot for a batch over the folder; false when another holds it.
  bool baslat(const std::string& yol, bool kendiliginden_);
  // Records the outcome of the batch that held the slot and frees it.
  topluBitisi bitir(const std::string& anahtar, const temel::HataVeya<calisma::TopluSonuc>& sonuc_,
                    Sure sure_);
};

// The texts of a batch's outcome.
std::string sureMetni(Sure sure);
// `klasorHatasi`: the batch ended before any month because the customers could not be
// read.
std::string topluMesaji(std::size_t sonuc, std::size_t degismeyen, std::size_t eksik,
                        std::size_t durdu, std::size_t yazilamayan, bool klasorHatasi, Sure sure);
std::string kendiligindenOzeti(std::size_t hesaplanan, std::size_t eksik, std::size_t durdu,
                               std::size_t yazilamayan);
std::string kendiligindenMetni(std::span<const std::string> adlar, std::size_t yazilamayan);

}  // namespace arayuz
