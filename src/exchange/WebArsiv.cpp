/*
 * Unpacks a downloaded archive into the fixed XML files of the program's exchange folder. The
 * picked path gives the base name, a member table adds the suffixes, and each match is written
 * under its fixed name. Old files go first, so what is there afterwards comes from this archive
 * alone.
 */
#include "exchange/WebArsiv.h"
#include "platform/io/FileSystem.h"

#include "exchange/WebBordroHazirlik.h"
#include "exchange/WebVeriSetleri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WebBordro {

const QList<ArsivUyesi>& PersonelArsivUyeleri() {
  static const QList<ArsivUyesi> l = {{"_0.Xml", "Kurumlar.Xml"}, {"_2.Xml", "Personeller.Xml"}};
  return l;
}

const QList<ArsivUyesi>& EkDersArsivUyeleri() {
  static const QList<ArsivUyesi> l = {{"_0.Xml", "Kurumlar.Xml"},   {"_2.Xml", "EkDersTurleri.Xml"},
                                      {"_3_1.Xml", "Toplam_1.Xml"}, {"_4_1.Xml", "Puantaj_1.Xml"},
                                      {"_5_2.Xml", "Toplam_2.Xml"}, {"_6_2.Xml", "Puantaj_2.Xml"}};
  return l;
}

mvx::archive::Limits VeriSetiSinirlari() {
  mvx::archive::Limits l;
  l.maxEntryBytes = kVeriSetiSiniri;
  return l;
}

// "D:\Veri\Okul123.zip" gives "Okul123": 11 characters less the last four. Without a separator the
// index is -1 and the whole text is the name; a name of four characters or fewer gives an empty
// base.
QString ArsivTabanAdi(const QString& secilenYol) {
  const QString yol = secilenYol.trimmed();
  const qsizetype bolu = std::max(yol.lastIndexOf(u'\\'), yol.lastIndexOf(u'/'));
  const QString ad = yol.mid(bolu + 1);
  return ad.size() > 4 ? ad.left(ad.size() - 4) : QString();
}

namespace {

void xmlDosyalariniSil(const QString& programYolu, const QString& klasor) {
  mvx::io::removeWorkingFiles(programYolu, klasor, [](const QString& ad) {
    return ad.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) || ad == QStringLiteral("Bilgiler.Zip");
  });
}

}  // namespace

CikarmaSonucu ArsivDosyalariniCikar(const QString& arsivYolu, const QString& programYolu,
                                    const QList<ArsivUyesi>& uyeler, const mvx::archive::Limits& sinirlar) {
  CikarmaSonucu r;
  if (arsivYolu.trimmed().isEmpty()) {
    r.sonuc = CikarmaSonucu::Sonuc::YolYok;
    r.mesaj = QStringLiteral("Tolvek.Net'ten indirilen dosyanın yeri seçilmemis.\nDosyayı seçerek tekrar deneyiniz.");
    return r;
  }
  // Removes just the files this call wrote and empties both lists, so a failed result names
  // nothing as written. The names are copied before r is changed.
  const auto basarisiz = [&](const QString& neden) {
    const QStringList yazilanlar = r.yazilanlar;
    mvx::io::removeWorkingFiles(programYolu, XmlKlasoru(programYolu),
                                [&](const QString& ad) { return yazilanlar.contains(ad); });
    r.yazilanlar.clear();
    r.eksikler.clear();
    r.sonuc = CikarmaSonucu::Sonuc::Basarisiz;
    r.mesaj = QStringLiteral("Unzip Unsuccesful");
    if (!neden.isEmpty()) r.mesaj += u'\n' + neden;
    return r;
  };
  if (QString sorun; !KlasorleriHazirla(programYolu, &sorun)) return basarisiz(sorun);
  const QString xml = XmlKlasoru(programYolu);
  xmlDosyalariniSil(programYolu, xml);

  mvx::archive::Reader arsiv(sinirlar);
  mvx::archive::Error hata;
  if (!arsiv.open(arsivYolu.trimmed(), &hata)) return basarisiz(hata.text());
  const QString taban = ArsivTabanAdi(arsivYolu);
  for (const ArsivUyesi& u : uyeler) {
    const QString aranan = taban + QString::fromLatin1(u.sonek);
    const mvx::archive::Entry* bulunan = nullptr;
    // With an empty base the suffix alone would be searched, and an entry named "_0.Xml" would
    // match; every member counts as missing instead.
    if (!taban.isEmpty())
      for (const auto& e : arsiv.entries())
        if (e.name.compare(aranan, Qt::CaseInsensitive) == 0) {
          bulunan = &e;
          break;
        }
    const QString hedef = QString::fromLatin1(u.hedef);
    // A missing member is not a failure: sonuc stays Tamam, so the caller has to look at eksikler.
    if (!bulunan) {
      r.eksikler << hedef;
      continue;
    }
    if (!arsiv.extract(bulunan->name, xml + u'/' + hedef, &hata)) return basarisiz(hata.text());
    r.yazilanlar << hedef;
  }
  return r;
}

}  // namespace WebBordro
