/*
 * Builds the staging database from the XML data sets of the Xml folder and matches its
 * institutions to those of Okullar by MEB code. The two preparations, one for persons and one for
 * extra lessons, share one path: check folder, data sets and template, copy the template to a
 * ".yeni" file, fill the copy, rename it over the staging file, then delete the data sets. A run
 * that is refused, stopped or failing before the rename leaves the last staging and the XML files
 * as they were. The lookups the rows need, MebKodlari and KimlikHaritasi, are read beforehand by
 * the caller and passed in, so one reading serves many calls.
 */
#include "exchange/WebBordroHazirlik.h"

#include "common/NumaraKusagi.h"
#include "common/ArkaPlanIsi.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "schema/Sablonlar.h"
#include "schema/WebBordroDb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace WebBordro {

namespace {
using Cubuk = mvx::liste::ListeIlerleme::Cubuk;
// The institution bar's caption while a data set of institutions is read.
const QString kKurumlarAktariliyor = QStringLiteral("Kurum Bilgileri Aktarılıyor");
}  // namespace

QString TolvekKlasoru(const QString& programYolu) { return programYolu + QStringLiteral("/TolvekNet"); }
QString XmlKlasoru(const QString& programYolu) { return TolvekKlasoru(programYolu) + QStringLiteral("/Xml"); }

namespace {

// A template holding an object the program's schema does not make (a trigger would rewrite the
// rows written into its copy) is refused; a template that does not open is reported by the
// opening of its copy.
QString sablonSorunu(const QString& sablonYolu) {
  // A missing template is no problem here: the callers test for it right after this check and
  // report it with a message of its own.
  if (sablonYolu.isEmpty() || !QFileInfo(sablonYolu).isFile()) return {};
  try {
    // Read-only, so that checking the template cannot alter the file that later copies are made
    // from.
    mvx::db::ScopedDatabase db(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("websablon")), sablonYolu,
                               mvx::db::OpenMode::ReadOnly);
    const QString nesne = genelmodule::YabanciNesne(db.db());
    return nesne.isEmpty() ? QString() : genelmodule::YabanciNesneMesaji(sablonYolu, nesne);
  } catch (const mvx::db::DbError&) {
    return {};
  }
}

}  // namespace

// The one file both preparations replace and the institution lists read, so the result of the last
// successful preparation is what the lists show.
QString StagingYolu(const QString& programYolu) {
  return TolvekKlasoru(programYolu) + u'/' + QString::fromLatin1(kStagingAdi);
}

// `hata` may be null; it is written only on failure, so a caller's earlier text survives a
// success.
bool KlasorleriHazirla(const QString& programYolu, QString* hata) {
  QString sorun;
  if (mvx::io::prepareWorkingFolder(programYolu, XmlKlasoru(programYolu), &sorun)) return true;
  if (hata) *hata = sorun;
  return false;
}

// An empty string means the folder can be used; the callers test for exactly that before they look
// for a data set.
QString KlasorSorunu(const QString& programYolu) {
  return mvx::io::workingFolderProblem(programYolu, XmlKlasoru(programYolu));
}

// The map is a snapshot of Okullar: a MEB code entered afterwards is found only once the map is
// read again.
MebKodlari MebKodlari::oku(const mvx::db::Database& sabitDb) {
  MebKodlari m;
  for (auto c = sabitDb.query(QStringLiteral("SELECT OkulNo, OkulAdi, OkulMebsisNo FROM Okullar ORDER BY OkulNo"));
       c.next();) {
    const QString kod = c.value(2).toString().trimmed();
    // An institution without a code cannot be matched and stays out of the map. Of two with the
    // same code the lower OkulNo wins, as the rows come in that order: with 3 and 7 both holding
    // "123456", the code gives 3.
    if (kod.isEmpty() || m.kodlar_.contains(kod)) continue;
    m.kodlar_.insert(kod, OkulBilgisi{c.value(0).toInt(), c.value(1).toString().trimmed()});
  }
  return m;
}

// Trimmed just as the keys were when stored, or a code with a stray space would miss its
// institution. An empty code finds nothing, since none is stored.
std::optional<OkulBilgisi> MebKodlari::bul(const QString& mebKodu) const {
  const auto i = kodlar_.constFind(mebKodu.trimmed());
  if (i == kodlar_.cend()) return std::nullopt;
  return *i;
}

std::optional<OkulBilgisi> MebKodundanKurumBul(const MebKodlari& kodlar, const QString& mebKodu) {
  return kodlar.bul(mebKodu);
}

// The staged institutions the program knows, under the program's own number and name rather than
// the exported ones. Database errors are not caught here and reach the caller.
QList<StagingKurumu> StagingKurumlari(const QString& programYolu, const MebKodlari& kodlar) {
  QList<StagingKurumu> l;
  const QString yol = StagingYolu(programYolu);
  // Without a staging file the list is simply empty; the test comes before the opening, so that
  // case never becomes a database error.
  if (!QFileInfo(yol).isFile()) return l;
  mvx::db::ScopedDatabase db(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webbordro_liste")), yol);
  genelmodule::YabanciNesneyiReddet(db.db(), yol);
  for (auto c = db.db().query(QStringLiteral("SELECT KURUMID, MEBKodu FROM Kurumlar ORDER BY MEBKodu")); c.next();) {
    const QString kod = c.value(1).toString().trimmed();
    if (const auto okul = kodlar.bul(kod))
      l << StagingKurumu{okul->no, okul->ad, c.value(0).toLongLong(), kod};
  }
  return l;
}

// The counterpart of StagingKurumlari: with the same `kodlar` a staged row falls into exactly one
// of the two lists. Having no program institution, an entry carries number 0 and the name as
// exported. A row with an empty MEB code also lands here.
QList<StagingKurumu> EslesmeyenKurumlar(const QString& programYolu, const MebKodlari& kodlar) {
  QList<StagingKurumu> l;
  const QString yol = StagingYolu(programYolu);
  if (!QFileInfo(yol).isFile()) return l;
  mvx::db::ScopedDatabase db(mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webbordro_liste")), yol);
  genelmodule::YabanciNesneyiReddet(db.db(), yol);
  for (auto c = db.db().query(QStringLiteral("SELECT KURUMID, MEBKodu, KurumAdi FROM Kurumlar ORDER BY MEBKodu")); c.next();) {
    const QString kod = c.value(1).toString().trimmed();
    if (!kodlar.bul(kod)) l << StagingKurumu{0, c.value(2).toString().trimmed(), c.value(0).toLongLong(), kod};
  }
  return l;
}

// Gives an empty text for an empty list, so the caller can test the result to see whether there is
// anything to show.
QString EslesmeyenKurumlarMetni(const QList<StagingKurumu>& kurumlar) {
  if (kurumlar.isEmpty()) return {};
  QStringList adlar;
  // Name and code go in through a single arg() call, so a "%2" inside an institution's name is not
  // taken for a placeholder.
  for (const StagingKurumu& k : kurumlar)
    adlar << QStringLiteral("%1 (MEB kodu %2)").arg(k.kurumAdi.isEmpty() ? QStringLiteral("(adsız)") : k.kurumAdi,
                                                     k.mebKodu.isEmpty() ? QStringLiteral("yok") : k.mebKodu);
  return QStringLiteral("Kurumlar MEB kodlarıyla eşleştirilir. Şu kurumların MEB kodu sistemdeki hiçbir kurumun "
                        "MEB okul koduyla eşleşmedi; kodları \"Kurum Meb Okul Kodu İşleme\" ekranında girilene kadar "
                        "listelenmez ve karşılaştırılmaz:\n") +
         adlar.join(u'\n');
}

// Asks for the same folder state and the same two files as PersonelBilgileriniHazirla, but not for
// the template, so a true here does not rule out a refusal there. The folder is tested first so
// that no search goes through a link put in its place.
bool PersonelVeriSetleriVar(const QString& programYolu) {
  if (!KlasorSorunu(programYolu).isEmpty()) return false;
  const QString xml = XmlKlasoru(programYolu);
  return mvx::io::findNoCase(xml, QStringLiteral("Kurumlar.Xml")) && mvx::io::findNoCase(xml, QStringLiteral("Personeller.Xml"));
}

std::optional<QString> WebBordroSablonu(const QString& programYolu) {
  return Sema::SablonBul(programYolu, QString::fromLatin1(Sema::kWebBordroSablonu));
}

namespace {

// The INSERT of a data set's stored columns, in table order.
template <class Kayit>
QString ekleSql(const QString& tablo, const QList<Alan<Kayit>>& alanlar, const QStringList& ekSutunlar = {}) {
  // The extra columns lead, so the caller must bind their values first. The binding loops must
  // then walk `alanlar` in the same order and skip the fields without a column, or values would
  // land in the wrong columns.
  QStringList sutunlar = ekSutunlar;
  for (const auto& a : alanlar)
    if (a.sutun) sutunlar << QString::fromLatin1(a.sutun);
  // One "?" for each column: the extra column PERSONELID with two stored fields A and B gives
  // "INSERT INTO Personeller (PERSONELID,A,B) VALUES (?,?,?)".
  return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
      .arg(tablo, sutunlar.join(u','), QStringList(sutunlar.size(), QStringLiteral("?")).join(u','));
}

// A field's stored value by its rule; std::nullopt for an amount that is no number.
std::optional<QVariant> deger(const QString& metin, Donusum d) {
  // Only an amount can come back without a value; the three other rules always give one, so just
  // the amounts need a caller's check.
  switch (d) {
    case Donusum::Metin: return QVariant(metin);
    case Donusum::Sayi: return QVariant(XmlSayiCevir(metin));
    case Donusum::Tarih: return QVariant(XmlTarihCevir(metin));
    case Donusum::Tutar:
      if (const auto p = XmlTutarCevir(metin)) return QVariant::fromValue(*p);
      return std::nullopt;
  }
  // Reached only by a value outside the four rules above; the text is then kept as it is.
  return QVariant(metin);
}

// Names a person in the list of skipped records. The trim removes the joining space when one of
// the two parts is empty.
QString kisiAdi(const clsPersonel& p) {
  const QString ad = (p.Adi + u' ' + p.Soyadi).trimmed();
  return ad.isEmpty() ? QStringLiteral("(adsız)") : ad;
}

// The identity number as the numeric key: digits only, exact in a DOUBLE.
std::optional<double> kimlikAnahtari(const QString& tc) {
  // A DOUBLE holds whole numbers exactly up to 2^53, about 9.007 × 10^15, so any number of 15
  // digits fits while some of 16 would be rounded and two persons could share a key.
  if (tc.isEmpty() || tc.size() > 15) return std::nullopt;
  // isDigit() also accepts the digits of other scripts, hence the second test that keeps to ASCII.
  for (const QChar c : tc)
    if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
  return tc.toDouble();
}

// Removes the new staging file on every way out that did not put it in place.
struct YarimDosyaSilici {
  // The file to remove; empty means there is nothing to do, which is how a finished run disarms
  // the removal.
  QString yol;
  ~YarimDosyaSilici() {
    if (!yol.isEmpty()) QFile::remove(yol);
  }
};

// A day or month of a record as written, a single digit given its 0 ("5" -> "05").
QString ikiHane(const QString& metin) {
  // Used for the dates in messages only; the stored day and month go through XmlSayiCevir. "12"
  // and an empty text come back unchanged.
  const QString t = metin.trimmed();
  return t.size() == 1 && t[0].isDigit() ? u'0' + t : t;
}

// One rename over the name: a link put there is replaced, never written through.
bool yeniDosyayiYerlestir(const QString& yeni, const QString& hedef) { return mvx::io::renameOver(yeni, hedef); }

}  // namespace

// Replaces the staging file with the institutions and persons of the two data sets. `ilerleme` may
// be null. How the run ended is told by the report: database errors are turned into Sonuc::Hata,
// and a person who cannot be stored is skipped and named without ending the run.
HazirlikRaporu PersonelBilgileriniHazirla(const QString& programYolu, const QString& sablonYolu,
                                          mvx::liste::ListeIlerleme* ilerleme) {
  using Sonuc = HazirlikRaporu::Sonuc;
  // No line below sets a success outcome: the report starts as one, and only the early exits
  // change it.
  HazirlikRaporu r;
  // Stands in when no progress is given, so the code below can report and ask for a stop without
  // testing for null.
  mvx::liste::ListeIlerleme bos;
  mvx::liste::ListeIlerleme& il = ilerleme ? *ilerleme : bos;

  // The data sets and the template are checked before anything is touched; nothing is read
  // through a link put in place of the working folder.
  if (const QString sorun = KlasorSorunu(programYolu); !sorun.isEmpty()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = sorun;
    return r;
  }
  const QString xml = XmlKlasoru(programYolu);
  // Found whatever the case of the file name; the path kept is the one used later for reading, for
  // the messages and for the removal.
  const auto kurumlar = mvx::io::findNoCase(xml, QStringLiteral("Kurumlar.Xml"));
  const auto personeller = mvx::io::findNoCase(xml, QStringLiteral("Personeller.Xml"));
  if (!kurumlar || !personeller) {
    r.sonuc = Sonuc::Reddedildi;
    r.baslik = QStringLiteral("HATALI DOSYA!");
    r.mesaj = QStringLiteral("Dosya Formatı geçerli değil!");
    return r;
  }
  // Must come before anything is written from the template; a missing one passes here and is
  // caught by the next test.
  if (const QString neden = sablonSorunu(sablonYolu); !neden.isEmpty()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = neden;
    return r;
  }
  if (sablonYolu.isEmpty() || !QFileInfo(sablonYolu).isFile()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = QStringLiteral("Kontrol dosyasının şablonu %1 bulunamadı.\nProgram kurulumunu kontrol ediniz.")
                  .arg(QString::fromLatin1(Sema::kWebBordroSablonu));
    return r;
  }

  const QString hedef = StagingYolu(programYolu);
  // In the same folder as its target, so putting it in place is a rename within one folder and not
  // a copy that could stop halfway.
  const QString yeni = hedef + QStringLiteral(".yeni");
  QString hata;
  const bool hazir = KlasorleriHazirla(programYolu, &hata);
  if (hazir) QFile::remove(yeni);
  // A ".yeni" file left by an interrupted run has been removed by now, but only if the folder
  // passed its preparation. `hata` holds the reason of whichever of the two steps failed.
  if (!hazir || !mvx::io::copyFile(sablonYolu, yeni, mvx::io::Overwrite::Yes, &hata)) {
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyası hazırlanamadı.\n%1").arg(hata);
    return r;
  }
  // Declared outside the try block, so on every exit the connection opened inside is closed before
  // the file is removed; Windows normally refuses to delete a file that is still open.
  YarimDosyaSilici silici{yeni};
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webbordro_hazirlik"));
  try {
    mvx::db::ScopedDatabase staging(baglanti, yeni, mvx::db::OpenMode::ReadWrite);
    const mvx::db::Database& db = staging.db();

    // Institutions.
    {
      // Institutions and persons are separate units of work. Leaving early without a commit loses
      // nothing of value, as the whole copy is then discarded.
      mvx::db::UnitOfWork is(db);
      il.sayim(Cubuk::Kurum, kKurumlarAktariliyor, 0);
      const auto& alanlar = KurumAlanlari();
      const QString sql = ekleSql(QStringLiteral("Kurumlar"), alanlar);
      // The reader calls back once for each institution; returning false stops it, which shows up
      // as `durduruldu` in its result. A stop therefore acts between two records, after the
      // current one is written.
      const OkumaSonucu s = KurumlarXmlOku(*kurumlar, [&](const clsKurumlar& k) {
        mvx::db::Params p;
        // Same order and same skip as in ekleSql, so the values meet their columns. The value is
        // taken without a check, which relies on the institution fields following rules that
        // always give one; an amount field would need the test the persons have.
        for (const auto& a : alanlar) {
          if (!a.sutun) continue;
          if (a.uye == &clsKurumlar::KurumTurID) p.add(1);              // the service's type is not kept
          else if (a.uye == &clsKurumlar::Sifre) p.add(QString());      // nor a password in clear
          else p.add(*deger(k.*(a.uye), a.donusum));
        }
        db.execute(sql, p);
        ++r.kurumSayisi;
        il.sayim(Cubuk::Kurum, kKurumlarAktariliyor, r.kurumSayisi);
        return !il.iptalIstendi();
      });
      // A damaged file and a requested stop both leave before the commit, and both keep the XML
      // files for another try.
      if (s.bozuk) {
        r.sonuc = Sonuc::Bozuk;
        r.mesaj = s.mesaj(QFileInfo(*kurumlar).fileName());
        return r;
      }
      if (s.durduruldu) {
        r.sonuc = Sonuc::Durduruldu;
        return r;
      }
      is.commit();
    }

    // Persons.
    {
      mvx::db::UnitOfWork is(db);
      const QString personelAktariliyor = QStringLiteral("Personel Bilgileri Aktarılıyor");
      il.sayim(Cubuk::Secim, personelAktariliyor, 0);
      const auto& alanlar = PersonelAlanlari();
      const QString sql = ekleSql(QStringLiteral("Personeller"), alanlar, {QStringLiteral("PERSONELID")});
      const OkumaSonucu s = PersonellerXmlOku(*personeller, [&](const clsPersonel& k) {
        // Without a usable number there is no PERSONELID to store, so the person is named in the
        // report and the reading goes on unless a stop was asked for.
        const auto anahtar = kimlikAnahtari(k.TCKimlikNo);
        if (!anahtar) {
          r.atlananlar << QStringLiteral("%1: T.C. kimlik numarası yok ya da geçersiz").arg(kisiAdi(k));
          return !il.iptalIstendi();
        }
        mvx::db::Params p;
        // PERSONELID is the extra column and stands first in the INSERT, so its value is bound
        // before the fields.
        p.add(*anahtar);
        for (const auto& a : alanlar) {
          if (!a.sutun) continue;
          const QString& metin = k.*(a.uye);
          // Stored as a default Para whatever the data set says; the text is not even parsed, so a
          // bad value here cannot cause the person to be skipped.
          if (a.uye == &clsPersonel::OzelGiderAlinan) {
            p.add(QVariant::fromValue(Para()));
            continue;
          }
          // These two never go in as zero or less: "0" becomes 1 for HizmetSinifID and 2 for
          // OgrenimDurumID, while "4" stays 4 in both.
          if (a.uye == &clsPersonel::HizmetSinifID || a.uye == &clsPersonel::OgrenimDurumID) {
            const double v = XmlSayiCevir(metin);
            p.add(v > 0 ? v : (a.uye == &clsPersonel::HizmetSinifID ? 1.0 : 2.0));
            continue;
          }
          const auto v = deger(metin, a.donusum);
          // One unreadable amount drops the whole person. The values gathered so far are in the
          // local `p` and the INSERT has not run, so no partial row is left.
          if (!v) {
            r.atlananlar << QStringLiteral("%1: %2 sayı değil (%3)").arg(kisiAdi(k), QString::fromLatin1(a.eleman), metin);
            return !il.iptalIstendi();
          }
          p.add(*v);
        }
        db.execute(sql, p);
        // Counted after the INSERT, so the bar and the report give the persons written, not the
        // records read.
        ++r.personelSayisi;
        il.sayim(Cubuk::Secim, personelAktariliyor, r.personelSayisi);
        return !il.iptalIstendi();
      });
      if (s.bozuk) {
        r.sonuc = Sonuc::Bozuk;
        r.mesaj = s.mesaj(QFileInfo(*personeller).fileName());
        return r;
      }
      if (s.durduruldu) {
        r.sonuc = Sonuc::Durduruldu;
        return r;
      }
      is.commit();
    }
  } catch (const mvx::db::DbError& e) {
    // The connection is already closed here and the return removes the half-filled copy; the data
    // sets stay, so the run can be repeated.
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyasına yazılamadı.\n%1").arg(QString::fromUtf8(e.what()));
    return r;
  }

  // The try block has ended, so both units are committed and the connection is closed: what gets
  // the staging name is a complete file that nobody here holds open.
  if (!yeniDosyayiYerlestir(yeni, hedef)) {
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyası %1 yazılamadı.").arg(hedef);
    return r;
  }
  // Only now, after the rename succeeded; a failed rename returns above with the removal still
  // armed.
  silici.yol.clear();
  // Comes before the data sets are deleted, so that the rename is on disk first. The other way
  // round, a power cut could leave neither the new staging nor the files to make it from.
  mvx::io::syncFolder(TolvekKlasoru(programYolu));
  // Only the two files that were read are deleted; other data sets in the folder stay.
  QFile::remove(*kurumlar);
  QFile::remove(*personeller);
  // Skipped persons do not change the outcome: the run counts as a success and the message lists
  // who is missing.
  if (!r.atlananlar.isEmpty())
    r.mesaj = QStringLiteral("Aktarılamayan kayıtlar (%1):\n%2").arg(r.atlananlar.size()).arg(r.atlananlar.join(u'\n'));
  return r;
}

// ---- the extra-lesson export ---------------------------------------------------------------------

QList<KurumListesiGirdisi> KurumListesiOlustur(const QString& programYolu, const mvx::db::Database& sabitDb, int yil) {
  // Only institutions with a payroll database for `yil` are listed, since KimlikHaritasi::oku
  // opens each listed file. The order of KurumlariYukle is kept, and it decides which institution
  // a person found in two of them gets.
  QList<KurumListesiGirdisi> l;
  for (const Numaralama::KurumKaydi& k : Numaralama::KurumlariYukle(sabitDb).kurumlar)
    if (const auto yol = genelmodule::BordroDbBul(programYolu, k.no, yil))
      l << KurumListesiGirdisi{k.no, k.ad.trimmed(), *yol, k.kimlik};
  return l;
}

// Maps identity numbers to places for one month. It opens the payroll databases one after another,
// so it is built once and then asked for each record.
KimlikHaritasi KimlikHaritasi::oku(const QList<KurumListesiGirdisi>& kurumlar, int ay) {
  KimlikHaritasi h;
  // Kept so that the preparation can write the same institutions into the staging that the persons
  // were looked up in.
  h.kurumlar_ = kurumlar;
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webkimlik"));
  for (const KurumListesiGirdisi& k : kurumlar) {
    // The connection name can be used again in each round because the previous database is closed
    // at the end of its round.
    mvx::db::ScopedDatabase db(baglanti, k.bordroYolu, mvx::db::OpenMode::ReadOnly);
    for (auto c = db.db().query(QStringLiteral("SELECT Per_TcKimlikNo, Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? "
                                               "ORDER BY Per_Sira_No"),
                                {ay});
         c.next();) {
      const QString tc = c.value(0).toString().trimmed();
      // The first place found wins: by the order of the institutions, then by the lowest
      // Per_Sira_No. A person at row 5 of the first institution and row 1 of the second gets the
      // first institution and 5.
      if (!tc.isEmpty() && !h.yerler_.contains(tc)) h.yerler_.insert(tc, Yer{k.no, c.value(1).toInt()});
    }
  }
  return h;
}

// An unknown number gives a default Yer rather than an error, so the caller must expect persons
// without a place.
KimlikHaritasi::Yer KimlikHaritasi::PersonelKurumBul(const QString& tc) const { return yerler_.value(tc.trimmed()); }

// Replaces the staging file with the institutions and the lesson records. `kimlikler` must have
// been read for the month the records belong to, as the persons' places come from it. Unlike the
// persons' preparation, one refused hours value rejects the whole run.
HazirlikRaporu EkDersBilgileriniHazirla(const QString& programYolu, const QString& sablonYolu, const KimlikHaritasi& kimlikler,
                                        mvx::liste::ListeIlerleme* ilerleme) {
  using Sonuc = HazirlikRaporu::Sonuc;
  HazirlikRaporu r;
  mvx::liste::ListeIlerleme bos;
  mvx::liste::ListeIlerleme& il = ilerleme ? *ilerleme : bos;

  if (const QString sorun = KlasorSorunu(programYolu); !sorun.isEmpty()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = sorun;
    return r;
  }
  const QString xml = XmlKlasoru(programYolu);
  const auto bul = [&](const char* ad) { return mvx::io::findNoCase(xml, QString::fromLatin1(ad)); };
  const auto kurumlar = bul("Kurumlar.Xml");
  const std::optional<QString> toplamlar[] = {bul("Toplam_1.Xml"), bul("Toplam_2.Xml")};
  const std::optional<QString> puantajlar[] = {bul("Puantaj_1.Xml"), bul("Puantaj_2.Xml")};
  // One of the four lesson files is enough beside the institutions; the absent ones are named in
  // the final message.
  const bool digeriVar = toplamlar[0] || toplamlar[1] || puantajlar[0] || puantajlar[1];
  if (!kurumlar || !digeriVar) {
    r.sonuc = Sonuc::Reddedildi;
    r.baslik = QStringLiteral("HATALI DOSYA!");
    r.mesaj = QStringLiteral("Dosya Formatı geçerli değil!");
    return r;
  }
  if (const QString neden = sablonSorunu(sablonYolu); !neden.isEmpty()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = neden;
    return r;
  }
  if (sablonYolu.isEmpty() || !QFileInfo(sablonYolu).isFile()) {
    r.sonuc = Sonuc::Reddedildi;
    r.mesaj = QStringLiteral("Kontrol dosyasının şablonu %1 bulunamadı.\nProgram kurulumunu kontrol ediniz.")
                  .arg(QString::fromLatin1(Sema::kWebBordroSablonu));
    return r;
  }
  // Gathered now because the XML files are deleted before the message is put together.
  QStringList eksikler;
  for (const char* ad : {"Toplam_1.Xml", "Toplam_2.Xml", "Puantaj_1.Xml", "Puantaj_2.Xml"})
    if (!bul(ad)) eksikler << QString::fromLatin1(ad);

  const QString hedef = StagingYolu(programYolu);
  const QString yeni = hedef + QStringLiteral(".yeni");
  QString hata;
  const bool hazir = KlasorleriHazirla(programYolu, &hata);
  if (hazir) QFile::remove(yeni);
  if (!hazir || !mvx::io::copyFile(sablonYolu, yeni, mvx::io::Overwrite::Yes, &hata)) {
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyası hazırlanamadı.\n%1").arg(hata);
    return r;
  }
  YarimDosyaSilici silici{yeni};
  const QString baglanti = mvx::arkaplan::KendiBaglantilari::baglantiAdi(QStringLiteral("webbordro_ekders"));
  // Runs on over all lesson files, and reaches the report only when the run succeeds.
  int kayitSayisi = 0;
  // The hours values refused, each named; any of them refuses the reading.
  QStringList hataliSaatler;
  // An hours value as a number to store, or its refusal added to the list (0 is stored in its
  // place: the reading is refused anyway). A day's hours are always given; a total the export
  // leaves out (or empty) is 0.
  const auto saatDegeri = [&hataliSaatler](const QString& yer, const char* alan, const QString& metin) {
    // "Saat" is the field of a single day, the other names are totals. An empty "Gece" is thus
    // stored as 0, while an empty "Saat" goes on to XmlSaatOku like any other text.
    if (qstrcmp(alan, "Saat") != 0 && metin.trimmed().isEmpty()) return QVariant(0.0);
    const XmlSaat s = XmlSaatOku(metin);
    if (s.saat) return QVariant(double(*s.saat));
    // The reading goes on after a refusal, so one run collects every bad value and the user need
    // not find them one at a time.
    hataliSaatler << QStringLiteral("%1: %2 \"%3\" %4").arg(yer, QString::fromLatin1(alan), metin.trimmed(), s.red);
    return QVariant(0.0);
  };
  // Where a record stands: the file, the institution's MEB code and the identity number.
  const auto kayitYeri = [](const QString& yol, const QString& mebKodu, const QString& tc) {
    return QStringLiteral("%1, MEB kodu %2, T.C. Kimlik No %3").arg(QFileInfo(yol).fileName(), mebKodu.trimmed(), tc);
  };
  // The end of one file's reading: false stops the run (the last staging stays).
  const auto bitti = [&](const OkumaSonucu& s, const QString& yol) {
    // Fills the report itself, so a caller that gets false only has to return it.
    if (s.bozuk) {
      r.sonuc = Sonuc::Bozuk;
      r.mesaj = s.mesaj(QFileInfo(yol).fileName());
      return false;
    }
    if (s.durduruldu) {
      r.sonuc = Sonuc::Durduruldu;
      return false;
    }
    return true;
  };
  try {
    mvx::db::ScopedDatabase staging(baglanti, yeni, mvx::db::OpenMode::ReadWrite);
    const mvx::db::Database& db = staging.db();
    {
      mvx::db::UnitOfWork is(db);
      il.sayim(Cubuk::Kurum, kKurumlarAktariliyor, 0);
      const OkumaSonucu s = KurumlarXmlOku(*kurumlar, [&](const clsKurumlar& k) {
        // As in the persons' preparation, the type is always 1 and the password empty, whatever
        // the data set holds.
        db.execute(QStringLiteral("INSERT INTO Kurumlar (KURUMID, ILCEID, KURUMTURID, KurumAdi, MEBKodu, Sifre) "
                                  "VALUES (?, ?, 1, ?, ?, '')"),
                   {XmlSayiCevir(k.KurumID), XmlSayiCevir(k.IlceID), k.KurumAdi, k.MebKodu});
        ++r.kurumSayisi;
        il.sayim(Cubuk::Kurum, kKurumlarAktariliyor, r.kurumSayisi);
        return !il.iptalIstendi();
      });
      if (!bitti(s, *kurumlar)) return r;
      // The program's institutions the rows' Kurum_No name, as listed when the persons were found.
      for (const KurumListesiGirdisi& k : kimlikler.kurumlar())
        db.execute(QStringLiteral("INSERT INTO HazirlikKurumlari (Kurum_No, KurumAdi) VALUES (?, ?)"), {k.no, k.ad});
      is.commit();
    }
    // One file of persons' lesson records: a record without a T.C. number is passed over and named, the others
    // are written with the person's institution and person numbers in the program.
    // Each file counts its own records on its bar: the totals on the selection bar, the days on the
    // person bar.
    const auto kisiDosyasiniYaz = [&](const QString& yol, const auto& oku, Cubuk cubuk, const QString& baslik,
                                      const auto& yaz) {
      // One unit of work for each file. `oku` is the reader of the file's record type and `yaz`
      // writes one record, so totals and days share the skipping, counting and stopping.
      mvx::db::UnitOfWork is(db);
      int dosyadakiler = 0;
      il.sayim(cubuk, baslik, 0);
      const OkumaSonucu s = oku(yol, [&](const auto& k) {
        // With no identity number to show, the tax number tells the user which record was left
        // out.
        if (k.TCKimlikNo.isEmpty()) {
          r.atlananlar << QStringLiteral("%1: T.C. kimlik numarası yok (%2)").arg(QFileInfo(yol).fileName(), k.VergiNo);
          return !il.iptalIstendi();
        }
        // A person not found in any payroll database is still written, with the numbers of a
        // default Yer.
        yaz(k, kimlikler.PersonelKurumBul(k.TCKimlikNo));
        ++kayitSayisi;
        il.sayim(cubuk, baslik, ++dosyadakiler);
        return !il.iptalIstendi();
      });
      if (!bitti(s, yol)) return false;
      // Reached only when the file was read to its end; a damaged or stopped file has left above
      // with its rows uncommitted.
      is.commit();
      return true;
    };
    for (const auto& yol : toplamlar) {
      if (!yol) continue;
      // Month and year tell apart the totals of one person: month "5" of year "2024" ends the
      // place with ", 05.2024".
      const auto toplamYeri = [&](const clsToplam& t) {
        return kayitYeri(*yol, t.MebKodu, t.TCKimlikNo) + QStringLiteral(", %1.%2").arg(ikiHane(t.Ay), t.Yil.trimmed());
      };
      if (!kisiDosyasiniYaz(*yol, ToplamOku, Cubuk::Secim, QStringLiteral("Puantaj Toplamları Aktarılıyor"), [&](const clsToplam& t, const auto& yer) {
            // The row carries both identities of the institution: KURUMID and MEBKodu come from
            // the record, Kurum_No and Per_Sira_No from the program's own data. The tax number is
            // cut at 15 characters. The hours are checked in the order written, so the refusals of
            // a record are listed from Gunduz to Diger.
            db.execute(QStringLiteral("INSERT INTO PuantajToplam (PERSONELID, PERSONELEKDERSID, KURUMID, MEBKodu, "
                                      "TCKimlikNo, VergiNo, Yil, Ay, Gunduz, Gece, HSonu, PDisi, Diger, Kurum_No, "
                                      "Per_Sira_No) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {XmlSayiCevir(t.TCKimlikNo), XmlSayiCevir(t.PersonelEkdersID), XmlSayiCevir(t.KurumID),
                        t.MebKodu, t.TCKimlikNo, t.VergiNo.left(15), XmlSayiCevir(t.Yil), XmlSayiCevir(t.Ay),
                        saatDegeri(toplamYeri(t), "Gunduz", t.Gunduz), saatDegeri(toplamYeri(t), "Gece", t.Gece),
                        saatDegeri(toplamYeri(t), "HSonu", t.HaftaSonu),
                        saatDegeri(toplamYeri(t), "PDisi", t.ProgramDisi),
                        saatDegeri(toplamYeri(t), "Diger", t.Diger), yer.kurumNo, yer.perSiraNo});
          }))
        return r;
    }
    for (const auto& yol : puantajlar) {
      if (!yol) continue;
      // A day's record needs the day as well: "5", "3" and "2024" end the place with ",
      // 05.03.2024".
      const auto gunYeri = [&](const clsPuantaj& p) {
        return kayitYeri(*yol, p.MebKodu, p.TCKimlikNo) +
               QStringLiteral(", %1.%2.%3").arg(ikiHane(p.Gun), ikiHane(p.Ay), p.Yil.trimmed());
      };
      if (!kisiDosyasiniYaz(*yol, PuantajOku, Cubuk::Kisi, QStringLiteral("Puantaj Bilgileri Aktarılıyor"), [&](const clsPuantaj& p, const auto& yer) {
            // One row for each day's record, with its lesson code and hours. The hours go through
            // saatDegeri under the name "Saat", which is what makes an empty value count as
            // missing here instead of 0.
            db.execute(QStringLiteral("INSERT INTO Puantaj (PERSONELID, PERSONELEKDERSID, KURUMID, MEBKodu, TCKimlikNo, "
                                      "VergiNo, Yil, Ay, EkDersKodu, Gun, Saat, Kurum_No, Per_Sira_No) "
                                      "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {p.TCKimlikNo, XmlSayiCevir(p.PersonelEkdersID), XmlSayiCevir(p.KurumID), p.MebKodu,
                        p.TCKimlikNo, p.VergiNo.left(15), XmlSayiCevir(p.Yil), XmlSayiCevir(p.Ay),
                        XmlSayiCevir(p.EkdersKodu), XmlSayiCevir(p.Gun), saatDegeri(gunYeri(p), "Saat", p.Saat), yer.kurumNo,
                        yer.perSiraNo});
          }))
        return r;
    }
  } catch (const mvx::db::DbError& e) {
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyasına yazılamadı.\n%1").arg(QString::fromUtf8(e.what()));
    return r;
  }
  // Tested after all files are read and before the rename, so the zeros stored in place of refused
  // values never reach the staging file. The data sets stay as well.
  if (!hataliSaatler.isEmpty()) {
    constexpr int kGosterilen = 20;
    QStringList satirlar = hataliSaatler.mid(0, kGosterilen);
    // The list is capped to keep the message readable: 23 refusals give 20 lines and "... ve 3
    // kayıt daha".
    if (hataliSaatler.size() > kGosterilen)
      satirlar << QStringLiteral("... ve %1 kayıt daha").arg(hataliSaatler.size() - kGosterilen);
    r.sonuc = Sonuc::Bozuk;
    r.mesaj = QStringLiteral("Ek ders saatleri tam sayı olmalıdır. Kontrol dosyası değiştirilmedi; ek dersleri "
                             "web bordrosunda düzeltip yeniden indiriniz.\n\n") +
              satirlar.join(u'\n');
    return r;
  }
  if (!yeniDosyayiYerlestir(yeni, hedef)) {
    r.sonuc = Sonuc::Hata;
    r.mesaj = QStringLiteral("Kontrol dosyası %1 yazılamadı.").arg(hedef);
    return r;
  }
  silici.yol.clear();
  // Holds the number of lesson records written here, not of persons: someone with 20 day records
  // counts 20 times.
  r.personelSayisi = kayitSayisi;
  mvx::io::syncFolder(TolvekKlasoru(programYolu));
  // The filter takes any name ending in .xml, so data sets this run did not read go too, unlike in
  // the persons' preparation. It comes after the folder sync for the same reason as there.
  mvx::io::removeWorkingFiles(programYolu, xml,
                              [](const QString& ad) { return ad.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive); });
  // Absent files and skipped records are only reported; the outcome stays a success. With nothing
  // to tell, the joined message is empty.
  QStringList satirlar;
  for (const QString& e : eksikler) satirlar << QStringLiteral("Dosya Formatı geçerli değil! (%1 yok)").arg(e);
  if (!r.atlananlar.isEmpty())
    satirlar << QStringLiteral("Aktarılamayan kayıtlar (%1):\n%2").arg(r.atlananlar.size()).arg(r.atlananlar.join(u'\n'));
  r.mesaj = satirlar.join(u'\n');
  return r;
}

// Opens the staging read-only and hands the connection to the caller, who must close it by the
// name `baglanti`; nothing closes it on its own as a ScopedDatabase would.
mvx::db::Database StagingAc(const QString& yol, const QString& baglanti) {
  const mvx::db::Database acilan = mvx::db::Database::open(baglanti, yol, mvx::db::OpenMode::ReadOnly);
  try {
    genelmodule::YabanciNesneyiReddet(acilan, yol);
  } catch (...) {
    // On a refusal the caller gets no database to close, so the named connection is closed here
    // before the error goes on; otherwise the name would stay taken for the next opening.
    mvx::db::Database::close(baglanti);
    throw;
  }
  return acilan;
}

}  // namespace WebBordro
