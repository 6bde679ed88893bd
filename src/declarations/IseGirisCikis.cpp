/*
 * Prepares the SGK job entry and exit notices: it fills a grid with the persons of a date range,
 * and turns the ticked rows into an XML file. The pay figures come from two read-only databases,
 * the chosen month's and the previous month's, held together by DonemVeritabanlari and summed by
 * SgkBilgileriHesapla. The grid is the only link between listing and writing, so its column order
 * and cell texts are a contract: the XML is built from what the cells show, edits included.
 * Writing runs in a fixed order of check, build, save and mark, and a person marked as reported
 * drops out of later lists unless they are asked for.
 */
#include "declarations/IseGirisCikis.h"

#include <QDir>
#include <QFileInfo>

#include "common/NumaraKusagi.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/Hucreler.h"
#include "engine/KumulatifMatrah.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkAyarDosyasi.h"
#include "declarations/SgkListeleri.h"
#include "declarations/SgkTanimlari.h"
#include "extralessons/EkDersSgk.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/text/CodePage.h"

namespace Bildirge {

namespace {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;

using Bildirge::ortak::tarihOku;
using Bildirge::ortak::tamTarih;
using Bildirge::ortak::guvenliAd;
using Bildirge::ortak::ikiHane;

// An unknown table name gives an empty list. The two forms differ in the code: with `tireli` it
// stays as stored and is followed by " - ", otherwise it is read as a number and joined with "-".
// Later code takes the code back from the first two characters, so both forms must keep it there.
QStringList ogeler(const mvx::db::Database& sabitDb, const QString& tablo, bool tireli) {
  const std::optional<SgkTanimlari::Grup> g = SgkTanimlari::GrupBul(tablo);
  if (!g) return {};
  QStringList l;
  for (const SgkTanimlari::Satir& s : SgkTanimlari::Oku(sabitDb, *g))
    l << (tireli ? s.kodu.trimmed() + QStringLiteral(" - ") + s.tanimi.trimmed()
                 : ikiHane(s.kodu.trimmed().toInt()) + u'-' + s.tanimi.trimmed());
  return l;
}

using Bildirge::ortak::kisiAdi;

// dd.MM.yyyy rearranged as yyyy-MM-dd.
QString isoTarih(const QString& t) { return t.mid(6, 4) + u'-' + t.mid(3, 2) + u'-' + t.left(2); }

}  // namespace

// Built once, on first use. The item for 13 is replaced by one for 14, in step with
// SgkBilgileriHesapla, which turns reason 13 into 14; the two must change together.
const QStringList& BildirimEksikGunNedenleri() {
  static const QStringList l = [] {
    QStringList s = EksikGunNedenleri();
    for (QString& o : s)
      if (o.startsWith(QStringLiteral("13-"))) o = QStringLiteral("14-Diğer nedenler");
    return s;
  }();
  return l;
}

// The empty first item lets a cell stand without a choice.
QStringList BosOgeyle(const QStringList& liste) {
  QStringList l{QString()};
  l += liste;
  return l;
}

// The text must match exactly after trimming; anything else gives 0. The length of a high school
// course does not matter: 2 to 6 years all give 5.
int OgrenimKodu(const QString& ogrenimDurumu) {
  const QString o = ogrenimDurumu.trimmed();
  if (o == u"İlköğrenim") return 3;
  if (o == u"Lise") return 4;
  for (int y = 2; y <= 6; ++y)
    if (o == QStringLiteral("Yüksek Okul (%1 yıllık)").arg(y)) return 5;
  if (o == u"Lisans Üstü - Master") return 6;
  if (o == u"Lisans Üstü - Doktora") return 7;
  return 0;
}

// Drops all rows and sets the columns anew. Titles sit in row 0 and columns count from 1, hence
// the c - 1. The contribution and missing-day titles appear twice: first for the chosen month,
// then for the previous one.
void GirisCikisIzgarasiniHazirla(mvx::grid::Sheet& g) {
  mvx::grid::Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  g.setMaxCols(kGcSutunSayisi);
  static const char16_t* const basliklar[kGcSutunSayisi] = {
      u".", u"No", u"TC Kimlik No", u"Adı", u"Soyadı", u"İşe Giriş Tarihi", u"İşten Çıkış Tarihi", u"Özürlü Kodu",
      u"Eski Hükümlü", u"İşkur Meslek Kodu", u"İşten Çıkış Nedeni", u"Prime Esas Kazanç", u"Eksik Gün",
      u"Eksik Gün Nedeni", u"Prime Esas Kazanç", u"Eksik Gün", u"Eksik Gün Nedeni", u"Önceki İşlem Tarihi",
      u"Görev Kodu", u"Sigorta Kolu", u"Belge Türü", u"Uyruk", u"Prm Gün", u"Önc Prm Gün", u"Öğrenim Durumu"};
  for (int c = 1; c <= kGcSutunSayisi; ++c) g.setText(0, c, QString::fromUtf16(basliklar[c - 1]));
}

// ---- settings -------------------------------------------------------------------------------

int VarsayilanEksikGunNedeni(const QString& programYolu, int kurumNo, int mevcut) {
  // Three outcomes differ: no file gives 6, a file of fewer than 19 lines keeps the present
  // choice, and a longer one is read.
  const std::optional<QStringList> l = mvx::io::readLines(SgkAyarDosyasi::DosyaYolu(programYolu, kurumNo));
  if (!l) return 6;
  if (l->size() < 19) return mevcut;
  bool sayi = false;
  const int n = l->at(std::min<qsizetype>(l->size(), 22) - 1).trimmed().toInt(&sayi);
  return sayi && n >= 0 && n < 21 ? n : mevcut;
}

QString GirisCikisAyarYolu(const QString& programYolu) {
  return QDir(programYolu).filePath(QStringLiteral("ISEGIRISCIKIS.INI"));
}

// A missing file is created with the defaults, so even this read can throw when the folder cannot
// be written. A file with fewer than three lines leaves the remaining fields at their defaults.
GirisCikisAyarlari GirisCikisAyarlariOku(const QString& programYolu) {
  const QString yol = GirisCikisAyarYolu(programYolu);
  const std::optional<QStringList> satirlar = mvx::io::readLines(yol);
  GirisCikisAyarlari a;
  a.dosyaYeri = QDir::toNativeSeparators(programYolu);
  if (!satirlar) {
    GirisCikisAyarlariYaz(programYolu, a);
    return a;
  }
  if (satirlar->size() >= 1) a.dosyaYeri = satirlar->at(0).trimmed();
  if (satirlar->size() >= 2) a.girisAdi = satirlar->at(1).trimmed();
  if (satirlar->size() >= 3) a.cikisAdi = satirlar->at(2).trimmed();
  return a;
}

// The line order (folder, entry name, exit name) is what GirisCikisAyarlariOku reads back by
// position.
void GirisCikisAyarlariYaz(const QString& programYolu, const GirisCikisAyarlari& a) {
  const QString yol = GirisCikisAyarYolu(programYolu);
  const QString metin = a.dosyaYeri.trimmed() + QStringLiteral("\r\n") + a.girisAdi.trimmed() + QStringLiteral("\r\n") +
                        a.cikisAdi.trimmed() + QStringLiteral("\r\n");
  // One character outside Windows-1254 switches the whole file to UTF-8, so no character is lost.
  const std::optional<QByteArray> cp = mvx::text::encodeCp1254Exact(metin);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, cp ? *cp : metin.toUtf8(), &hata))
    throw IsHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), hata));
}

// ---- code lists -----------------------------------------------------------------------------

QStringList BelgeTuruOgeleri(const mvx::db::Database& db) { return ogeler(db, QStringLiteral("SGK_BelgeTurleri"), false); }
QStringList GorevKoduOgeleri(const mvx::db::Database& db) { return ogeler(db, QStringLiteral("SGK_GorevKodlari"), false); }
// The only list in the " - " form. A one-digit code such as "1 - ..." still reads back, because
// the XML step takes two characters and trims them.
QStringList SigortaKoluOgeleri(const mvx::db::Database& db) {
  return ogeler(db, QStringLiteral("SGK_SigortaKollari"), true);
}
QStringList CsgbIsKoluOgeleri(const mvx::db::Database& db) { return ogeler(db, QStringLiteral("CSGB_IsKollari"), false); }

// Returns the first item whose leading two characters read as `kod`, or an empty text. Blank items
// are passed over, so the empty first item of a list is not taken for a code.
QString SayiKodluOge(const QStringList& liste, int kod) {
  for (const QString& o : liste)
    if (!o.trimmed().isEmpty() && BastakiSayi(o.left(2).trimmed()) == kod) return o;
  return {};
}

// ---- the two databases ----------------------------------------------------------------------

DonemVeritabanlari::DonemVeritabanlari(const QString& programYolu, int kurumNo, int calismaYili, int ay)
    : ay_(ay), yil_(calismaYili), oncekiAy_(ay == 1 ? 12 : ay - 1), oncekiYil_(ay == 1 ? calismaYili - 1 : calismaYili) {
  // A year without a payroll file gives a database that is not open rather than an error; the code
  // below tests isOpen for that. For January the previous month is 12 of the year before.
  const auto ac = [&](int yil, const QString& ad) -> mvx::db::Database {
    const std::optional<QString> yol = genelmodule::BordroDbBul(programYolu, kurumNo, yil);
    if (!yol) return {};
    return mvx::db::Database::open(ad, *yol, mvx::db::OpenMode::ReadOnly);
  };
  // Two connection names keep the connections apart even when both months lie in one year and so
  // use the same file.
  ayDb_ = ac(yil_, QStringLiteral("IseGirisCikisAy"));
  oncekiDb_ = ac(oncekiYil_, QStringLiteral("IseGirisCikisOncekiAy"));
  // Difference periods are addressed as month indexes above 12: a stored difference number 3
  // becomes 15.
  const auto farklar = [](const mvx::db::Database& db, int a, QList<int>& l) {
    if (!db.isOpen()) return;
    mvx::db::Cursor c =
        db.query(QStringLiteral("SELECT Sb_Fark_Ay FROM Sabit_Fark_Bilgileri WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"), {a});
    while (c.next()) l << 12 + int(NullToCurrency(c, 0).toLongBankers());
  };
  farklar(ayDb_, ay_, farklar_);
  farklar(oncekiDb_, oncekiAy_, oncekiFarklar_);
  // A reader exists only for an open database, so callers must expect none for a period.
  if (ayDb_.isOpen()) ay_okuyucu_ = std::make_unique<KaynakOkuyucu>(ayDb_);
  if (oncekiDb_.isOpen()) onceki_okuyucu_ = std::make_unique<KaynakOkuyucu>(oncekiDb_);
}

// The readers were built on these connections, so they are released before the connections are
// closed.
DonemVeritabanlari::~DonemVeritabanlari() {
  ay_okuyucu_.reset();
  onceki_okuyucu_.reset();
  if (ayDb_.isOpen()) mvx::db::Database::close(ayDb_.connectionName());
  if (oncekiDb_.isOpen()) mvx::db::Database::close(oncekiDb_.connectionName());
}

// A person's number can differ between the two months, so the persons are matched rather than the
// number reused. 0 means no match, or that one of the databases is not open.
qint32 DonemVeritabanlari::OncekiAyPersonelNo(qint32 no) {
  if (!ayDb_.isOpen() || !oncekiDb_.isOpen()) return 0;
  return Hesaplama::KisileriEsle(ayDb_, ay_, oncekiDb_, oncekiAy_, no).value(no, 0);
}

// ---- the figures of a period ----------------------------------------------------------------

DonemToplami SgkBilgileriHesapla(DonemVeritabanlari& v, const KaynakSecimi& k, qint32 no, bool cari,
                                 const QString& islemKodu, bool ekDersAyriAyri) {
  // A period without a reader leaves the sums at zero instead of failing. For the previous month
  // the number is translated first, since the caller passes the chosen month's number.
  DonemToplami t;
  if (!cari) no = v.OncekiAyPersonelNo(no);
  if (KaynakOkuyucu* o = v.okuyucu(cari)) {
    const int ay = cari ? v.ay() : v.oncekiAy();
    // Amounts and days add up over the sources, but each reason is kept from the first source that
    // has one. The order of the calls below is therefore a priority: normal pay, extra lessons,
    // partial month, differences.
    const auto ekle = [&](Kaynak kaynak, int ayIndeksi) {
      const KaynakSatiri* s = o->satir(kaynak, ayIndeksi, no);
      if (!s) return;
      t.pek += s->pek;
      t.primGun += s->gun;
      t.eksikGun += s->eksikGun;
      if (t.eksikGunNedeni.isEmpty()) t.eksikGunNedeni = s->eksikGunNedeni.trimmed();
      if (t.istenCikisNedeni.isEmpty()) t.istenCikisNedeni = s->istenCikisNedeni.trimmed();
    };
    if (k.maas) ekle(Kaynak::Maas, ay);
    if (k.ekDers) {
      ekle(Kaynak::EkDers, ay);
      // When the extra lessons are kept in two parts, the second part lies under its own month
      // index and would be missed without this call.
      if (ekDersAyriAyri) ekle(Kaynak::EkDers, KaynakOkuyucu::ikinciParcaAyi(ay));
    }
    if (k.kistel) ekle(Kaynak::Kistel, ay);
    if (k.fark)
      for (int f : v.farklar(cari)) ekle(Kaynak::Fark, f);
  }
  // Only a positive amount makes the period count as present; days alone do not.
  t.var = t.pek > Para();
  // Applied to the sums, because two sources can each bring days for the same month, such as 20
  // and 15. It must come before the next test, which looks at the final number of missing days.
  Module_EkDers::OtuzGunleSinirla(t.primGun, t.eksikGun);
  if (t.eksikGun == 0) t.eksikGunNedeni.clear();
  else if (t.eksikGunNedeni == u"13") t.eksikGunNedeni = QStringLiteral("14");
  // Process 4 without premium days gets reason 19 and counts as present even with no amount. This
  // stands after the clearing above, which would otherwise remove the reason again, and it keeps
  // PersonelListesiniHazirla from working out the days itself.
  if (cari && BastakiSayi(islemKodu) == 4 && t.primGun == 0) {
    t.eksikGunNedeni = QStringLiteral("19");
    t.var = true;
  }
  return t;
}

// ---- the person list ------------------------------------------------------------------------

void PersonelListesiniHazirla(const Donem& donem, const Hesaplama::SgkDonemi& sgk, const BildirimSecimi& secim,
                              DonemVeritabanlari& v, mvx::grid::Sheet& izgara) {
  // Refills the grid from nothing, so earlier ticks and edits are lost.
  GirisCikisIzgarasiniHazirla(izgara);
  mvx::grid::Sheet::UpdateBatch toplu(izgara);
  const QStringList cikisNedenleri = BosOgeyle(IstenCikisNedenleri());
  const QStringList eksikNedenleri = BosOgeyle(BildirimEksikGunNedenleri());
  // Asked of the chosen month's reader; without one the extra lessons count as a single part.
  const bool ekDersAyriAyri = v.okuyucu(true) && v.okuyucu(true)->ekDersAyriAyri(donem.Ay) != 0;
  const QString bildirimSutunu =
      secim.giris ? QStringLiteral("Per_SGK_GirisTarihi") : QStringLiteral("Per_SGK_CikisTarihi");
  // Month numbers above 12 are not calendar months; the date comparisons and the working-day
  // calculation below need the real one.
  const int takvimAyi = v.ay() <= 12 ? v.ay() : TakvimAyi(donem.BordroDb, v.ay());

  for (const BildirimTuru& tur : secim.turler) {
    // One query for each chosen kind, so rows are grouped by kind and ordered by number within it.
    // Only the column name, one of two fixed texts, goes in through arg; the values are bound.
    mvx::db::Cursor c = donem.BordroDb.query(
        QStringLiteral("SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad, Per_Kadro_Durumu, "
                       "Per_Kurulusa_Ilk_Giris_Tarihi, Per_Islem_Tarihi, Per_OzurluHukumlu, Per_ISKUR_MeslekKodu, "
                       "Per_Uyruk, Per_OgrenimDurumu, %1 FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ? "
                       "ORDER BY Per_Sira_No")
            .arg(bildirimSutunu),
        {donem.Ay, tur.kodu});
    while (c.next()) {
      const QDate oncekiBildirim = tarihOku(c.value(11));
      // A date in the reported column means the person was written to a file before; such rows
      // come back only on request.
      if (!secim.islemGorenler && oncekiBildirim.isValid()) continue;
      const qint32 no = qint32(NullToCurrency(c, 0).toLongBankers());
      const QString islemKodu = NullToTrimmedString(c, 4).left(2);
      const QDate ilkGiris = tarihOku(c.value(5));
      const QDate islem = tarihOku(c.value(6));
      // The first entry date wins. The process date replaces it only for code 01; under any other
      // code it is not an entry date.
      QDate giris = ilkGiris.isValid() ? ilkGiris : (islemKodu == u"01" ? islem : QDate());
      const int islemNo = BastakiSayi(islemKodu);
      // Codes 02 to 05 are departures, and for them the process date is the leaving date.
      const bool kodAyrilis = islemKodu.size() == 2 && islemNo >= 2 && islemNo <= 5;
      const QDate cikis = kodAyrilis ? islem : QDate();
      const QDate sinanan = secim.giris ? giris : cikis;
      // An exit row shows the entry date only when it falls within the SGK period; an older one is
      // blanked and then also stays out of the day calculation.
      if (!secim.giris && !sgk.icinde(giris)) giris = QDate();
      // Both ends of the range count. A person without the date in question is left out.
      if (!sinanan.isValid() || sinanan < secim.baslangic || sinanan > secim.bitis) continue;

      // One field feeds two columns: 1 puts "Evet" under disabled, 2 under former convict, so a
      // row cannot have both.
      const int ozur = int(NullToCurrency(c, 7).toLongBankers());
      const DonemToplami cari = SgkBilgileriHesapla(v, secim.kaynaklar, no, true, islemKodu, ekDersAyriAyri);
      const DonemToplami onceki = SgkBilgileriHesapla(v, secim.kaynaklar, no, false, islemKodu, ekDersAyriAyri);

      // Leaving reason: the pay results' own, else for a leaver of the chosen month the screen's.
      QString cikisNedeni;
      if (cikis.isValid() && cari.var) cikisNedeni = KodluOge(cikisNedenleri, cari.istenCikisNedeni);
      if (cikisNedeni.isEmpty() && cikis.isValid() && cikis.month() == takvimAyi && cikis.year() == v.yil())
        cikisNedeni = secim.istenCikisNedeni.trimmed();

      int eksikGun = cari.eksikGun;
      QString eksikNeden = cari.eksikGunNedeni;
      // Without pay figures the missing days are worked out from the entry and leaving dates, and
      // the reason falls back to the code chosen on screen. Values the pay results do hold are
      // left as they are.
      if (!cari.var && cari.primGun == 0) {
        if (eksikGun == 0) {
          Module_EkDers::CalismaGunuGirdisi g;
          g.Mod = sgk.Sgk15_14Donemi ? 1 : 0;
          g.Giris = tamTarih(giris);
          g.Cikis = tamTarih(cikis);
          g.AktifAy = takvimAyi;
          g.Yil = v.yil();
          g.SonucAyi = takvimAyi;
          g.Donem = Module_EkDers::SgkDoneminiBelirle(v.yil(), takvimAyi, takvimAyi, sgk.Sgk15_14Donemi, false);
          eksikGun = Module_EkDers::CalismaGunuHesapla(g).EksikGun;
        }
        if (eksikNeden.isEmpty()) eksikNeden = secim.eksikGunNedeni.trimmed().left(2);
      }

      const QString tarihBildirim = tamTarih(oncekiBildirim);
      // The order must follow the titles in GirisCikisIzgarasiniHazirla and the GcSutun numbers.
      // The leading "0" leaves the row unticked. Previous-month cells stay empty, not zero, when
      // that month has no amount.
      QString satir[kGcSutunSayisi] = {
          QStringLiteral("0"),
          QString::number(no),
          NullToTrimmedString(c, 1),
          NullToTrimmedString(c, 2),
          NullToTrimmedString(c, 3),
          tamTarih(giris),
          tamTarih(cikis),
          ozur == 1 ? QStringLiteral("Evet") : QStringLiteral("Hayır"),
          ozur == 2 ? QStringLiteral("Evet") : QStringLiteral("Hayır"),
          NullToTrimmedString(c, 8),
          cikisNedeni,
          tutarMetni(cari.pek),
          QString::number(eksikGun),
          KodluOge(eksikNedenleri, eksikNeden),
          onceki.var ? tutarMetni(onceki.pek) : QString(),
          onceki.var ? QString::number(onceki.eksikGun) : QString(),
          onceki.var ? KodluOge(eksikNedenleri, onceki.eksikGunNedeni) : QString(),
          tarihBildirim,
          tur.gorevKodu.left(2),
          tur.sigortaKolu.trimmed(),
          tur.belgeTuru.left(2),
          Module_Ortak::UyrukAdi(NullToTrimmedString(c, 9)),
          QString::number(cari.primGun),
          onceki.var ? QString::number(onceki.primGun) : QString(),
          QString::number(OgrenimKodu(NullToTrimmedString(c, 10))),
      };
      izgara.takeTexts(izgara.appendRow(), 1, satir);
    }
  }
}

// ---- workplace ------------------------------------------------------------------------------

IsyeriSabitleri IsyeriSgkBilgileriOku(const Donem& donem) {
  IsyeriSabitleri s;
  s.bilgi.unvan = donem.KurumAdi;
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_Adres, Sb_Adres2, Sb_Kurum_Ilce, Sb_Kurum_Il, Sb_SSK_Isyeri_Sicil_No, SB_CSGB_IsKolu "
                     "FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"),
      {donem.Ay});
  // Without a row for the month only the title is filled; the empty registry number is then
  // refused by GirisCikisDenetle.
  if (!c.next()) return s;
  s.bilgi.adres = NullToTrimmedString(c, 0) + u' ' + NullToTrimmedString(c, 1) + u' ' + NullToTrimmedString(c, 2) +
                  u'/' + NullToTrimmedString(c, 3);
  // Cut to the 21 characters GirisCikisDenetle demands: a longer number is shortened here, a
  // shorter one is refused there.
  s.bilgi.sicilNo = NullToTrimmedString(c, 4).left(21);
  s.isKoluKodu = int(NullToCurrency(c, 5).toLongBankers());
  return s;
}

// ---- the files ------------------------------------------------------------------------------

std::optional<DosyaReddi> GirisCikisDenetle(const GirisCikisAyarlari& a, bool giris, const QString& sicilNo) {
  // The first failing test is the one reported; no value means the file may be written.
  if (sicilNo.trimmed().size() != 21)
    return DosyaReddi{QStringLiteral("İŞYERİ SİCİL NO 21 Karakter Uzunluğunda Olamalıdır."), QStringLiteral("UYARI")};
  const QString ad = (giris ? a.girisAdi : a.cikisAdi).trimmed();
  if (ad.isEmpty()) return DosyaReddi{QStringLiteral("Lütfen Dosya Adını Boş Bırakmayınız.")};
  // The name is joined to the folder by QDir::filePath, which would drop the folder if the name
  // were an absolute path.
  if (!guvenliAd(ad))
    return DosyaReddi{QStringLiteral("Dosya adında \"/\", \"\\\", \":\" ya da \"..\" bulunamaz; yalnızca dosyanın "
                                     "adını giriniz.")};
  const QString dizin = a.dosyaYeri.trimmed();
  if (dizin.isEmpty() || !QFileInfo(dizin).isDir())
    return DosyaReddi{QStringLiteral("Dosyanın yeri bulunamadı: \"%1\". Lütfen var olan bir klasör seçiniz.").arg(dizin)};
  return std::nullopt;
}

// The extension is added to whatever was typed: "giris.xml" becomes "giris.xml.XML".
QString GirisCikisXmlYolu(const GirisCikisAyarlari& a, bool giris) {
  return QDir(a.dosyaYeri.trimmed()).filePath((giris ? a.girisAdi : a.cikisAdi).trimmed() + QStringLiteral(".XML"));
}

QByteArray GirisCikisXmlOlustur(const mvx::grid::Sheet& g, const IsyeriBilgisi& isyeri, bool giris,
                                QList<qint32>* yazilanlar) {
  // A ticked exit row needs its leaving reason.
  if (!giris) {
    // Collected over the whole grid before anything is built, so one message names all the persons
    // concerned and `yazilanlar` is still untouched.
    QStringList eksik;
    for (int r = 1; r <= g.maxRows(); ++r)
      if (BastakiSayi(hucreMetni(g, r, GcSutun::Secim)) == 1 && hucreMetni(g, r, GcSutun::IstenCikisNedeni).isEmpty())
        eksik << kisiAdi(g, r, GcSutun::Adi, GcSutun::Soyadi);
    if (!eksik.isEmpty())
      throw IsHatasi(QStringLiteral("İşten çıkış nedeni seçilmemiş kişiler var; çıkış bildirgesi yazılmadı:\r\n%1")
                         .arg(eksik.join(QStringLiteral("\r\n"))));
  }

  // The writer's encoding must agree with the one declared in the XML's first line.
  SatirYazici y(Kodlama::Iso8859_9);
  QString s;
  // Appends to the shared `s`, so each element must start by assigning `s` anew. `bosluk` is the
  // number of blanks after the closing quote.
  const auto nitelik = [&s](const QString& ad, const QString& deger, int bosluk) {
    s += ad + QStringLiteral("=\"") + xmlNitelik(deger) + u'"' + QString(bosluk, u' ');
  };
  const QString kok = giris ? QStringLiteral("SGK4AISEGIRIS") : QStringLiteral("SGK4AISTENCIKIS");
  y.satir(QStringLiteral("<?xml version=\"1.0\" encoding=\"iSO-8859-9\"?>"));
  y.satir(u'<' + kok + u'>');
  const QString isveren = QStringLiteral("İşyeri bilgileri");
  s = QStringLiteral("<ISYERI ");
  nitelik(QStringLiteral("ISYERISICIL"), y.alan(isyeri.sicilNo.trimmed(), isveren, QStringLiteral("İşyeri Sgk Sicil No")), 3);
  nitelik(QStringLiteral("ISYERIARACINO"), QStringLiteral("000"), 1);
  nitelik(QStringLiteral("ISYERIUNVAN"), y.alan(isyeri.unvan.trimmed(), isveren, QStringLiteral("İşyeri Ünvanı")), 1);
  nitelik(QStringLiteral("ISYERIADRES"), y.alan(isyeri.adres.trimmed(), isveren, QStringLiteral("İşyeri Adresi")), 1);
  y.satir(s + QStringLiteral("/>"), 1);
  y.satir(QStringLiteral("<SIGORTALILAR>"), 1);

  const QString isKolu = isyeri.isKolu.trimmed();
  // Going through a number drops a leading zero: "05" is written as "5".
  const QString isKoluKodu = QString::number(BastakiSayi(isKolu.left(2)));
  for (int r = 1; r <= g.maxRows(); ++r) {
    if (BastakiSayi(hucreMetni(g, r, GcSutun::Secim)) != 1) continue;
    const QString kim = kisiAdi(g, r, GcSutun::Adi, GcSutun::Soyadi);
    // Names the fields for the writer in grid order. The previous month's titles get "Önceki" here
    // because the grid repeats the same words; columns that are not read through `m` have no
    // title.
    const QString basliklar[kGcSutunSayisi] = {
        {}, QStringLiteral("No"), QStringLiteral("TC Kimlik No"), QStringLiteral("Adı"), QStringLiteral("Soyadı"),
        QStringLiteral("İşe Giriş Tarihi"), QStringLiteral("İşten Çıkış Tarihi"), QStringLiteral("Özürlü Kodu"),
        QStringLiteral("Eski Hükümlü"), QStringLiteral("İşkur Meslek Kodu"), QStringLiteral("İşten Çıkış Nedeni"),
        QStringLiteral("Prime Esas Kazanç"), QStringLiteral("Eksik Gün"), QStringLiteral("Eksik Gün Nedeni"),
        QStringLiteral("Önceki Prime Esas Kazanç"), QStringLiteral("Önceki Eksik Gün"),
        QStringLiteral("Önceki Eksik Gün Nedeni"), {}, QStringLiteral("Görev Kodu"), QStringLiteral("Sigorta Kolu"),
        QStringLiteral("Belge Türü"), {}, {}, {}, QStringLiteral("Öğrenim Durumu")};
    const auto m = [&](int c) { return y.alan(hucreMetni(g, r, c), kim, basliklar[c - 1]); };
    const QString tc = m(GcSutun::TcKimlikNo).left(11);
    s = QStringLiteral("<SIGORTALI ");
    nitelik(QStringLiteral("TCKNO"), tc, 1);
    nitelik(QStringLiteral("AD"), m(GcSutun::Adi), 1);
    if (giris) {
      nitelik(QStringLiteral("SOYAD"), m(GcSutun::Soyadi), 4);
      // The grid's 15.03.2010 is written as 2010-03-15.
      nitelik(QStringLiteral("ISEGIRISTARIHI"), isoTarih(m(GcSutun::Giris)), 1);
      nitelik(QStringLiteral("SIGORTAKOLU"), QString::number(BastakiSayi(m(GcSutun::SigortaKolu).left(2).trimmed())), 1);
      // The cells hold "Evet" or "Hayır"; the file takes the first letter, E or H.
      nitelik(QStringLiteral("OZURLUKODU"), m(GcSutun::Ozurlu).left(1), 1);
      nitelik(QStringLiteral("ESKIHUKUMLU"), m(GcSutun::EskiHukumlu).left(1), 2);
      nitelik(QStringLiteral("OGRENIMKODU"), m(GcSutun::Ogrenim), 1);
      if (!isKolu.isEmpty()) nitelik(QStringLiteral("CSGBISKOLU"), isKoluKodu, 1);
      const QString meslek = m(GcSutun::MeslekKodu);
      // Optional attributes are left out when the cell is empty rather than written with an empty
      // value.
      if (!meslek.isEmpty()) nitelik(QStringLiteral("MESLEKKODU"), meslek, 1);
      const QString gorev = m(GcSutun::GorevKodu);
      if (!gorev.isEmpty()) nitelik(QStringLiteral("GOREVKODU"), QString::number(BastakiSayi(gorev)), 1);
      y.satir(s + QStringLiteral("/>"), 2);
    } else {
      nitelik(QStringLiteral("SOYAD"), m(GcSutun::Soyadi), 5);
      nitelik(QStringLiteral("ISTENCIKISTARIHI"), isoTarih(m(GcSutun::Cikis)), 2);
      const QString meslek = m(GcSutun::MeslekKodu);
      if (!meslek.isEmpty()) nitelik(QStringLiteral("MESLEKKODU"), meslek, 1);
      nitelik(QStringLiteral("ISTENAYRILISNEDENI"), m(GcSutun::IstenCikisNedeni).left(2), 1);
      if (!isKolu.isEmpty()) nitelik(QStringLiteral("CSGBISKOLU"), isKoluKodu, 1);
      nitelik(QStringLiteral("UCRETYUZDEUSULU"), QStringLiteral("H"), 0);
      // The exit element stays open because the two period elements go inside it. The line must be
      // written out here, since `donem` starts `s` again.
      y.satir(s + u'>', 2);
      const auto donem = [&](const QString& ad, int pek, int eksik, int neden) {
        s = u'<' + ad + QStringLiteral("  ");
        nitelik(QStringLiteral("BELGETURU"), m(GcSutun::BelgeTuru), 3);
        // The cell holds a grid text such as "1.234,56", so it is read back to an amount before it
        // is written in the file's form.
        nitelik(QStringLiteral("HAKEDILENUCRET"), noktaliTutar(MGenel::NullToCurrency(m(pek))), 5);
        const qint64 gun = MGenel::NullToCurrency(m(eksik)).toLongBankers();
        // The count appears only when above zero, while the reason depends on its own cell alone.
        if (gun > 0) nitelik(QStringLiteral("EKSIKGUNSAYISI"), QString::number(gun), 1);
        const QString n = m(neden);
        if (!n.isEmpty()) nitelik(QStringLiteral("EKSIKGUNNEDENI"), n.left(2), 1);
        y.satir(s + QStringLiteral("/>"), 3);
      };
      donem(QStringLiteral("ONCEKIDONEM"), GcSutun::OncekiPek, GcSutun::OncekiEksikGun, GcSutun::OncekiEksikGunNedeni);
      donem(QStringLiteral("BULUNDUGUMUZDONEM"), GcSutun::Pek, GcSutun::EksikGun, GcSutun::EksikGunNedeni);
      y.satir(QStringLiteral("</SIGORTALI>"), 2);
    }
    // Recorded after the row's lines are written, so the list holds just the persons in the file,
    // for BildirilenleriIsaretle to mark. A null pointer skips this.
    if (yazilanlar) yazilanlar->append(qint32(MGenel::NullToCurrency(hucreMetni(g, r, GcSutun::No)).toLongBankers()));
  }
  y.satir(QStringLiteral("</SIGORTALILAR>"), 1);
  y.satir(QStringLiteral("</") + kok + u'>');
  return y.bytes();
}

void BildirilenleriIsaretle(const mvx::db::Database& db, const Numaralama::Yukleme& yuklenen, const QList<qint32>& nolar,
                            bool giris, const QDate& tarih) {
  if (nolar.isEmpty()) return;
  // No month in the condition: the date goes to all of the person's rows in this database, so the
  // lists of its other months treat him as reported too.
  const QString sql = giris ? QStringLiteral("UPDATE Personel_Genel SET Per_SGK_GirisTarihi = ? WHERE Per_Sira_No = ?")
                            : QStringLiteral("UPDATE Personel_Genel SET Per_SGK_CikisTarihi = ? WHERE Per_Sira_No = ?");
  Numaralama::KisiBirimi is(db, yuklenen, QStringLiteral("BildirilenleriIsaretle"));
  for (qint32 no : nolar) db.execute(sql, {tarih, no});
  // Committed once, after the last person; the message in GirisCikisXmlYaz that nobody was marked
  // rests on this.
  is.commit();
}

QString GirisCikisTamamMesaji(const QString& yol) {
  return QDir::toNativeSeparators(yol) + QStringLiteral(" İsimli XML Dosya Hazırlama İşlemi Tamamlandı.");
}

QString GirisCikisXmlYaz(const mvx::db::Database& bordroDb, const Numaralama::Yukleme& yuklenen,
                         const mvx::grid::Sheet& izgara, const IsyeriBilgisi& isyeri, const GirisCikisAyarlari& a, bool giris, const QDate& bugun) {
  if (const std::optional<DosyaReddi> red = GirisCikisDenetle(a, giris, isyeri.sicilNo)) throw IsHatasi(red->mesaj);
  QList<qint32> nolar;
  // Built fully in memory, so an error in a person's data leaves an existing file as it was.
  const QByteArray bytes = GirisCikisXmlOlustur(izgara, isyeri, giris, &nolar);
  const QString yol = GirisCikisXmlYolu(a, giris);
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, bytes, &hata))
    throw IsHatasi(QStringLiteral("%1 dosyası yazılamadı: %2").arg(QDir::toNativeSeparators(yol), hata));
  // Marking comes last: done earlier, a failed save would leave persons marked as reported who are
  // in no file. If the marking itself fails the file stays, and the message says both.
  try {
    BildirilenleriIsaretle(bordroDb, yuklenen, nolar, giris, bugun);
  } catch (const std::exception& e) {
    throw IsHatasi(QStringLiteral("%1 dosyası yazıldı, ancak kişiler bildirildi olarak işaretlenemedi (hiçbiri "
                                  "işaretlenmedi): %2")
                       .arg(QDir::toNativeSeparators(yol), HataMetni(e)));
  }
  return yol;
}

}  // namespace Bildirge
