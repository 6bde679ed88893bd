/*
 * Carries the matching of web extra-lesson types to program types between files and grid. The XML
 * reading yields the web types, KodEslestirmeDoldur pairs them with program types by saved short
 * name, EslestirmeKaydet stores the chosen pairs, and WebTurleriniYukle loads them into the
 * program types. The pairing looks at the names held in those types, so after a save they must be
 * loaded again before a refilled grid shows the new pairs.
 */
#include "exchange/WebEkDersTurleri.h"

#include "exchange/WebVeriSetleri.h"
#include "platform/io/FileSystem.h"
#include "platform/io/IniFile.h"

#include <QDir>

namespace WebBordro {

namespace {
const QString kTanim = QStringLiteral("EkDersTurleriTanim");
const QString kId = QStringLiteral("EkDersTurleriID");

QString iniYolu(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QString::fromLatin1(kEslestirmeDosyasi));
}
}  // namespace

TurListesi ReadEkDersTurleriFromXML(const QString& xmlKlasoru) {
  TurListesi r;
  const auto yol = mvx::io::findNoCase(xmlKlasoru, QStringLiteral("EkDersTurleri.Xml"));
  // Drops the types gathered so far, so a faulty file gives the message with an empty list and not
  // half a list.
  const auto hata = [&] {
    r.turler.clear();
    r.hata = QDir::toNativeSeparators(xmlKlasoru) + QDir::separator() + QStringLiteral("EkDersTurleri.Xml Dosyası okunamadı.");
    return r;
  };
  if (!yol) return hata();
  const OkumaSonucu s = VeriSetiOku(*yol, QStringLiteral("EKDERSTURLERI"),
                                    {QStringLiteral("EKDERSTANIMIKISA"), QStringLiteral("EKDERSID")},
                                    [&](const QStringList& d) {
                                      r.turler << WebEkDersTuru{d[0], d[1]};
                                      return true;
                                    });
  if (s.reddedildi) {
    // What lies at the name is not the unpacked file (a link, a FIFO, a device): named as the door
    // names it, with what to do.
    r.turler.clear();
    r.hata = s.hata;
    return r;
  }
  if (s.bozuk) return hata();
  return r;
}

QList<EslestirmeSatiri> KodEslestirmeDoldur(const QList<WebEkDersTuru>& web,
                                            const std::vector<Module_EkDers::EkDersTuru>& program) {
  QList<EslestirmeSatiri> l;
  for (const WebEkDersTuru& w : web) {
    EslestirmeSatiri s{w.kisaTanim, {}, 0, w.id};
    // An unmatched program type has an empty web name; without the first test it would pair with a
    // web type whose name is empty too.
    for (const auto& p : program)
      if (!p.WebTuruAdi.isEmpty() && p.WebTuruAdi == w.kisaTanim) {
        s.programAdi = p.Tanimi;
        s.programKodu = p.Kodu;
        break;
      }
    l << s;
  }
  return l;
}

bool EslestirmeKaydet(const QString& programYolu, const QList<EslestirmeSatiri>& satirlar, QString* hata) {
  mvx::io::IniFile ini(iniYolu(programYolu));
  for (const EslestirmeSatiri& s : satirlar) {
    if (s.programAdi.trimmed().isEmpty()) continue;
    if (!s.webAdi.isEmpty()) ini.setValue(kTanim, s.programAdi, s.webAdi);
    if (!s.webId.isEmpty()) ini.setValue(kId, s.programAdi, s.webId);
  }
  if (ini.save()) return true;
  if (hata) *hata = ini.errorString();
  return false;
}

void WebTurleriniYukle(const QString& programYolu, std::vector<Module_EkDers::EkDersTuru>& program) {
  const mvx::io::IniFile ini(iniYolu(programYolu));
  for (auto& p : program) {
    p.WebTuruAdi = ini.value(kTanim, p.Tanimi);
    // An id left in the file without a short name is ignored, so a type without a name gets no id.
    p.WebTuruId = p.WebTuruAdi.isEmpty() ? QString() : ini.value(kId, p.Tanimi);
  }
}

}  // namespace WebBordro
