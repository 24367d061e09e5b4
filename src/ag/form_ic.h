#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "ag/http.h"
#include "temel/hata.h"

struct MHD_Connection;

namespace ag {

// Reads a request body into a Form. The body arrives in pieces cut wherever the network
// cut it; the form is the same however it was cut.
//
// Besides the body cap, the parsed form keeps its entries within the cap: a field or file
// is charged the memory of its entry, so that a body of many tiny fields ("a&a&…") takes
// no more than a small multiple of its size.
class FormOkuyucu {
 public:
  virtual ~FormOkuyucu() = default;
  // The next piece of the body; false once the form is known to be unreadable, after
  // which the rest of the body need not be given.
  virtual bool Oku(std::string_view parca) = 0;
  // The form of the whole body, or why it could not be read.
  virtual temel::HataVeya<Form> Bitir() = 0;
};

// An "application/x-www-form-urlencoded" body.
std::unique_ptr<FormOkuyucu> UrlFormuOkuyucu(std::uint64_t sinir);

// A "multipart/form-data" body of the connection's request; none when its content type
// names no usable boundary. The declared length, when known, sizes the buffer at once.
std::unique_ptr<FormOkuyucu> CokParcaliOkuyucu(MHD_Connection* baglanti, std::uint64_t sinir,
                                               std::optional<std::uint64_t> uzunluk);

}  // namespace ag
