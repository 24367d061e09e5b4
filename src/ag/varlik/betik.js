// The one script of every page. It makes no request and stores nothing: each behaviour
// only changes the page in hand or helps a form the user sends.
(function () {
  "use strict";

  var kok = document.documentElement;
  var hepsi = function (secici, yer) {
    return Array.prototype.slice.call((yer || document).querySelectorAll(secici));
  };

  // Styles show script-only controls under this class.
  kok.classList.add("js");

  // The script runs in the page's head, before its body is there: what it does to the
  // page's own elements waits for them.
  var sayfaHazir = function (is) {
    if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", is);
    else is();
  };

  // File boxes: the chosen names, one per line, and the files' last-modified days.
  var iki = function (n) {
    return (n < 10 ? "0" : "") + n;
  };
  var gun = function (ms) {
    var t = new Date(ms);
    return t.getFullYear() + "-" + iki(t.getMonth() + 1) + "-" + iki(t.getDate());
  };
  var dosyaGoster = function (girdi) {
    var dosyalar = Array.prototype.slice.call(girdi.files || []);
    var adlar = document.getElementById(girdi.id + "-ad");
    if (adlar) {
      if (dosyalar.length > 0) {
        adlar.textContent = dosyalar.map(function (d) { return d.name; }).join("\n");
        adlar.classList.remove("bos");
      } else {
        adlar.textContent = adlar.getAttribute("data-bos") || "Dosya seçilmedi";
        adlar.classList.add("bos");
      }
    }
    var tarih = document.getElementById(girdi.id + "-tarih");
    if (tarih) {
      tarih.value = dosyalar.map(function (d) { return gun(d.lastModified); }).join(",");
    }
    return adlar;
  };
  var gonderDugmesi = function (form) {
    return form.querySelector("button[type=submit], button:not([type]), input[type=submit]");
  };
  sayfaHazir(function () {
    hepsi(".dosya input[type=file]").forEach(function (girdi) {
      girdi.addEventListener("change", function () {
        var adlar = dosyaGoster(girdi);
        // Immediate send: the form goes as soon as files are chosen, through its button
        // so that the button's name and value go with it.
        if (girdi.hasAttribute("data-hemen") && girdi.files && girdi.files.length > 0 && girdi.form) {
          if (adlar) adlar.textContent += "\n\n" + (girdi.getAttribute("data-bekle") || "");
          var dugme = gonderDugmesi(girdi.form);
          if (dugme && girdi.form.requestSubmit) girdi.form.requestSubmit(dugme);
          else if (dugme) dugme.click();
          else girdi.form.submit();
        }
      });
      dosyaGoster(girdi);
    });
  });

  // A refused form comes back with its error box: brought into view and focused, where a
  // screen reader starts, wherever the form's anchor scrolled the page. After the load,
  // so that the browser's own scroll to the anchor is over.
  window.addEventListener("load", function () {
    var kutu = document.querySelector(".kutu.hata");
    if (!kutu) return;
    if (!kutu.hasAttribute("tabindex")) kutu.setAttribute("tabindex", "-1");
    kutu.focus({ preventScroll: true });
    kutu.scrollIntoView({ block: "nearest" });
  });

  // Busy buttons: the busy text while the next page loads, the old text back when the
  // page stays or comes back.
  var mesgul = [];
  var geriAl = function () {
    mesgul.forEach(function (m) {
      m.dugme.innerHTML = m.eski;
      m.dugme.disabled = false;
    });
    mesgul = [];
  };
  document.addEventListener("submit", function (olay) {
    var dugme = olay.submitter;
    if (!dugme || !dugme.hasAttribute("data-bekle")) return;
    var eski = dugme.innerHTML;
    // Disabled only after the form has taken the button's name and value.
    setTimeout(function () {
      mesgul.push({ dugme: dugme, eski: eski });
      dugme.textContent = dugme.getAttribute("data-bekle");
      dugme.disabled = true;
    }, 0);
  });
  window.addEventListener("pageshow", function (olay) {
    geriAl();
    if (olay.persisted) {
      // Back from the history: emptied, so that choosing the same files again counts.
      hepsi("input[type=file][data-hemen]").forEach(function (girdi) {
        girdi.value = "";
        dosyaGoster(girdi);
      });
    }
  });
  if (window.navigation) {
    window.navigation.addEventListener("navigateerror", geriAl);
  } else {
    document.addEventListener("keydown", function (olay) {
      if (olay.key === "Escape") geriAl();
    });
  }

  // Copy buttons.
  var durumYeri = function () {
    var yer = document.getElementById("kopya-durumu");
    if (!yer) {
      yer = document.createElement("div");
      yer.id = "kopya-durumu";
      yer.className = "gizli";
      yer.setAttribute("role", "status");
      yer.setAttribute("aria-live", "polite");
      document.body.appendChild(yer);
    }
    return yer;
  };
  var secerekKopyala = function (hedef) {
    var secim = window.getSelection();
    var aralik = document.createRange();
    aralik.selectNodeContents(hedef);
    secim.removeAllRanges();
    secim.addRange(aralik);
    document.execCommand("copy");
  };
  var kopyalandi = function (dugme) {
    if (!dugme.hasAttribute("data-kopya-eski")) {
      dugme.setAttribute("data-kopya-eski", dugme.textContent);
    }
    dugme.textContent = "Kopyalandı";
    setTimeout(function () {
      dugme.textContent = dugme.getAttribute("data-kopya-eski");
      dugme.removeAttribute("data-kopya-eski");
    }, 2000);
    var yer = durumYeri();
    yer.textContent = "";
    // Cleared first, so that a second copy is announced again.
    setTimeout(function () {
      yer.textContent = "Metin panoya kopyalandı.";
    }, 50);
  };
  document.addEventListener("click", function (olay) {
    var dugme = olay.target.closest ? olay.target.closest(".kopyala") : null;
    if (!dugme) return;
    var hedef = document.getElementById(dugme.getAttribute("data-hedef"));
    if (!hedef) return;
    olay.preventDefault();
    var metin = hedef.textContent;
    if (navigator.clipboard && window.isSecureContext) {
      navigator.clipboard.writeText(metin).then(
        function () { kopyalandi(dugme); },
        function () {
          secerekKopyala(hedef);
          kopyalandi(dugme);
        });
    } else {
      secerekKopyala(hedef);
      kopyalandi(dugme);
    }
  });

  // Extra rows: the next closed row of the form opens.
  document.addEventListener("click", function (olay) {
    var dugme = olay.target.closest ? olay.target.closest(".satir-ekle") : null;
    if (!dugme) return;
    var form = dugme.form || dugme.closest("form");
    if (!form) return;
    olay.preventDefault();
    var kapali = hepsi("tr.ek:not(.acik)", form);
    if (kapali.length > 0) {
      kapali[0].classList.add("acik");
      var alan = kapali[0].querySelector("select, input");
      if (alan) alan.focus();
    }
    if (kapali.length <= 1) dugme.hidden = true;
  });

  // Theme button: the page switches at once and the server answers 204, so it stays.
  document.addEventListener("submit", function (olay) {
    var form = olay.target;
    if (!form.classList || !form.classList.contains("tema-form")) return;
    var dugme = form.querySelector("button[name=tema]");
    if (!dugme) return;
    var koyu = dugme.value === "koyu";
    if (koyu) kok.setAttribute("data-tema", "koyu");
    else kok.removeAttribute("data-tema");
    if (!form.querySelector("input[name=yerinde]")) {
      var yerinde = document.createElement("input");
      yerinde.type = "hidden";
      yerinde.name = "yerinde";
      yerinde.value = "1";
      form.appendChild(yerinde);
    }
    // Flipped only after the form has taken the value it sends.
    setTimeout(function () {
      dugme.value = koyu ? "acik" : "koyu";
      dugme.setAttribute("aria-pressed", koyu ? "true" : "false");
    }, 0);
  });

  // A fold-out for a new entry puts the cursor in its first text field.
  sayfaHazir(function () {
    hepsi("details.yeni").forEach(function (acilir) {
      acilir.addEventListener("toggle", function () {
        if (!acilir.open) return;
        var alan = acilir.querySelector("input[type=text], input:not([type]), textarea");
        if (alan) alan.focus();
      });
    });
  });

  // Dragging files: a drop area shows it takes them; anywhere else a missed drop must
  // not make the browser open the file in place of the page.
  var dosyaSurukleniyor = function (olay) {
    var tur = olay.dataTransfer && olay.dataTransfer.types;
    return !!tur && Array.prototype.indexOf.call(tur, "Files") >= 0;
  };
  var alanOf = function (dugum) {
    return dugum && dugum.closest ? dugum.closest(".dosya") : null;
  };
  ["dragenter", "dragover"].forEach(function (ad) {
    document.addEventListener(ad, function (olay) {
      if (!dosyaSurukleniyor(olay)) return;
      var alan = alanOf(olay.target);
      if (alan) {
        alan.classList.add("birak");
      } else {
        olay.preventDefault();
        olay.dataTransfer.dropEffect = "none";
      }
    });
  });
  document.addEventListener("dragleave", function (olay) {
    var alan = alanOf(olay.target);
    if (alan && !alan.contains(olay.relatedTarget)) alan.classList.remove("birak");
  });
  document.addEventListener("drop", function (olay) {
    var alan = alanOf(olay.target);
    if (alan) {
      alan.classList.remove("birak");
    } else if (dosyaSurukleniyor(olay)) {
      olay.preventDefault();
    }
  });
})();
