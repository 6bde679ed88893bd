/*
 * Builds the combined declaration's detail grid from payroll and student databases and turns that
 * grid into tab-separated text. DetayIzgarasiniHazirla must shape the grid first, because
 * BeyannameHazirla only clears and refills its rows. For payroll, BeyannameHazirla opens each
 * institution through kurumBordrosu and lets bordroPersonelleri add one row per person and the
 * amounts to the group totals; student rows come from OgrenciSatirlariniEkle. Both sides share a
 * Hazirlik, through which a 15th-to-14th workplace changes the declaration dates.
 * BirlesikTxtOlustur later reads the worker data from the grid alone, so the column order in Detay
 * binds builder and writer.
 */
#include "declarations/BirlesikBeyanname.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

#include "common/KurumKimligi.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "common/VeritabaniAc.h"
#include "declarations/BildirgeOrtak.h"
#include "declarations/BeyannameMetinleri.h"
#include "declarations/Hucreler.h"
#include "declarations/KisiToplami.h"
#include "declarations/OgrenciProgrami.h"
#include "declarations/SatirYazici.h"
#include "declarations/SgkListeleri.h"
#include "platform/db/Schema.h"
#include "platform/io/FileSystem.h"
#include "platform/io/LineFile.h"
#include "platform/text/CodePage.h"
#include "platform/text/NumberFormat.h"

#include <memory>

namespace Bildirge {

namespace {

// Base of the routine name that the errors thrown here carry; a suffix such as ":BeyannameHazirla"
// tells the steps apart.
const QString kBirlesikRutini = QStringLiteral("Frm_EBeyanname_Bordro_3308");

using Bildirge::ortak::ikiHane;
// Amounts go into the grid as text in this form, and the text writer reads them back with
// hucreTutari.
QString sifirliTutar(const Para& p) { return mvx::text::formatNumber(p, u"0.00"); }

// A database of another folder opened for reading while the scope lasts; one that holds what the
// program's schema does not make is refused (VeritabaniAcmaHatasi naming the file) before it is
// read.
class OkumaBaglantisi {
 public:
  // The random id keeps connection names distinct, since two of these are open at once in
  // kurumBordrosu: the shared SABIT.MDB and the institution's payroll file.
  explicit OkumaBaglantisi(const QString& yol)
      : ad_(QStringLiteral("birlesik_") + QUuid::createUuid().toString(QUuid::Id128)),
        db_(mvx::db::Database::open(ad_, yol, mvx::db::OpenMode::ReadOnly)) {
    // The destructor does not run for an object whose constructor throws, so a refused database
    // has to be closed here or its connection would stay open under a name nobody knows.
    try {
      genelmodule::YabanciNesneyiReddet(db_, yol);
    } catch (...) {
      mvx::db::Database::close(ad_);
      throw;
    }
  }
  ~OkumaBaglantisi() { mvx::db::Database::close(ad_); }
  const mvx::db::Database& db() const { return db_; }

 private:
  // Must stay declared before db_: members are initialised in declaration order, and opening db_
  // already uses this name.
  QString ad_;
  mvx::db::Database db_;
};

using Bildirge::ortak::tarihOku;

std::optional<QString> bordroDbYolu(const QString& dizin, int kurumNo, int yil) {
  return genelmodule::BordroDbBul(dizin, kurumNo, yil);
}

// The payroll database of year `yil` of the institution `k` as the screen listed it, in folder
// `dizin`: opened only while the folder's list still has it at its number (by its name as listed)
// and the file is its own (Numaralama::KurumDosyasiDenetle; a refusal names where it is now).
// Nothing when it has no database of that year.
std::unique_ptr<OkumaBaglantisi> kurumBordrosu(const QString& dizin, const BordroKurumu& k, int yil) {
  // Stays open until the function returns, because both the check of the list and the check of the
  // opened file compare against it. The returned connection does not depend on it.
  const OkumaBaglantisi sabit(QDir(dizin).filePath(QStringLiteral("SABIT.MDB")));
  const Numaralama::KurumKaydi listede{k.no, k.ad};
  // Runs before the path is looked up, because the lookup goes by number alone: a number that now
  // belongs to another institution would otherwise lead to that one's file.
  Numaralama::KurumYerinde(sabit.db(), listede, kBirlesikRutini);
  const std::optional<QString> yol = bordroDbYolu(dizin, k.no, yil);
  if (!yol) return nullptr;
  auto b = std::make_unique<OkumaBaglantisi>(*yol);
  // If this check throws, the unique_ptr closes the payroll database on the way out, so the caller
  // gets either a checked connection, nullptr or an exception.
  Numaralama::KurumDosyasiDenetle(b->db(), sabit.db(), listede, kBirlesikRutini);
  return b;
}

}  // namespace

void DetayIzgarasiniHazirla(mvx::grid::Sheet& g) {
  using mvx::grid::CellFormat;
  using mvx::grid::CellRange;
  mvx::grid::Sheet::UpdateBatch toplu(g);
  g.setMaxRows(0);
  g.setMaxCols(kDetaySutunSayisi);
  // Headers in the order of the Detay enum; entry c - 1 belongs to column c. A column added or
  // moved there has to be changed here, in the row built by bordroPersonelleri and in the student
  // rows as well.
  static const char16_t* const basliklar[kDetaySutunSayisi] = {
      u"",  u"Kurum Kodu", u"Belge Türü", u"No", u"TC Kimlik No", u"Adı", u"Soyadı", u"İşe Giriş Tarihi",
      u"İşten Çıkış Tarihi", u"İşten Çıkış Nedeni", u"Prime Esas Kazanç", u"Prim İkramiye Pek", u"SGK Gün",
      u"Eksik Gün", u"Eksik Gün Nedeni", u"Istırahat Sürelerinde Çalışmadı", u"Aylık Vergi Matrahı",
      u"Gelir Vergisi", u"AGİ", u"Engellik Oranı", u"Çalışan Türü", u"Çalışan SGK No", u"Meslek Kodu",
      u"Kurum SGK Sicil No", u"Kanun No", u"Hizmet Ay", u"Hizmet Yıl"};
  for (int c = 1; c <= kDetaySutunSayisi; ++c) g.setText(0, c, QString::fromUtf16(basliklar[c - 1]));
  g.setFormat(CellRange::column(Detay::Isaret), CellFormat::check());
  // Puts an empty choice before the codes, so that a row without a reason or answer can be left or
  // set blank.
  const auto liste = [](const QStringList& l) { return QStringList{QString()} + l; };
  g.setFormat(CellRange::column(Detay::CikisNedeni), CellFormat::combo(liste(IstenCikisNedenleri())));
  g.setFormat(CellRange::column(Detay::EksikGunNedeni), CellFormat::combo(liste(EksikGunNedenleri())));
  g.setFormat(CellRange::column(Detay::Istirahat), CellFormat::combo(liste(IstirahatCevaplari())));
  const CellFormat sag = CellFormat::edit().aligned(Qt::AlignRight);
  for (int c : {int(Detay::KurumKodu), int(Detay::No), int(Detay::Pek), int(Detay::SgkGun), int(Detay::EksikGun),
                int(Detay::GvMatrahi), int(Detay::GelirVergisi), int(Detay::Agi), int(Detay::HizmetAy),
                int(Detay::HizmetYil)})
    g.setFormat(CellRange::column(c), sag);
}

// ---- settings --------------------------------------------------------------------------------------

QString BirlesikAyarDosyasi(const QString& programYolu) {
  return QDir(programYolu).filePath(QStringLiteral("EBEYANNAME_BILGILERI_BORDRO_3308.INI"));
}

BirlesikAyarlar BirlesikAyarlariOku(const QString& programYolu) {
  BirlesikAyarlar a;
  // The size checks let a shorter file keep the defaults for its absent lines. A tick line that is
  // no number reads as 0, thus unticked.
  if (const std::optional<QStringList> l = mvx::io::readLines(BirlesikAyarDosyasi(programYolu))) {
    if (l->size() >= 1) a.dizin3308 = l->at(0).trimmed();
    if (l->size() >= 3) a.oncekiAy = l->at(2).trimmed().toInt() != 0;
    if (l->size() >= 4) a.beyannameDonemi = l->at(3).trimmed().toInt() != 0;
  }
  a.dizinBordro = QDir::toNativeSeparators(programYolu);
  return a;
}

void BirlesikAyarlariKaydet(const QString& programYolu, const BirlesikAyarlar& a) {
  const QString metin = QStringList{a.dizin3308.trimmed(), a.dizinBordro.trimmed(), a.oncekiAy ? QStringLiteral("1") : QStringLiteral("0"),
                                    a.beyannameDonemi ? QStringLiteral("1") : QStringLiteral("0")}
                            .join(QStringLiteral("\r\n")) +
                        QStringLiteral("\r\n");
  // A folder name with a character outside code page 1254 cannot be written in it exactly; the
  // whole file is then written as UTF-8 instead of with replaced characters.
  const std::optional<QByteArray> cp = mvx::text::encodeCp1254Exact(metin);
  QString hata;
  const QString yol = BirlesikAyarDosyasi(programYolu);
  // The file layer's own message is passed on when there is one; the general text naming the file
  // is used only when it left none.
  if (!mvx::io::writeFileAtomically(yol, cp ? *cp : metin.toUtf8(), &hata))
    throw IsHatasi(hata.isEmpty() ? QStringLiteral("%1 dosyası yazılamadı.").arg(QDir::toNativeSeparators(yol)) : hata,
                   kBirlesikRutini + QStringLiteral(":AyarlariKaydet"));
}

// ---- institutions ----------------------------------------------------------------------------------

QList<BordroKurumu> BordroKurumlari(const QString& bordroDizini, int yil, int ay) {
  QList<BordroKurumu> kurumlar;
  const QString sabitYolu = QDir(bordroDizini).filePath(QStringLiteral("SABIT.MDB"));
  if (bordroDizini.trimmed().isEmpty() || !QFileInfo::exists(sabitYolu)) return kurumlar;
  // The list is copied out first so that the block below can close its cursor and SABIT.MDB before
  // the payroll databases are opened one by one.
  QList<std::pair<int, QString>> okullar;
  {
    const OkumaBaglantisi sabit(sabitYolu);
    // This column tells whether the shared database is recent enough; without it the list stays
    // empty and no error is raised.
    if (!mvx::db::columnExists(sabit.db(), QStringLiteral("BEYANNAME_SABIT"), QStringLiteral("VERGI_DAIRESI_KODU")))
      return kurumlar;
    for (mvx::db::Cursor c = sabit.db().query(QStringLiteral("SELECT OkulNo, OkulAdi FROM Okullar ORDER BY OkulNo"));
         c.next();)
      okullar.append({int(MGenel::NullToCurrency(c, 0).toLongBankers()), MGenel::NullToTrimmedString(c, 1)});
  }
  for (const auto& [no, ad] : okullar) {
    const std::optional<QString> yol = bordroDbYolu(bordroDizini, no, yil);
    if (!yol) continue;
    BordroKurumu k;
    // Evaluated before the append and after the check for a database, so the tick goes to the
    // lowest-numbered institution that has a file for the year, not simply to the first of
    // Okullar.
    k.isaretli = kurumlar.isEmpty();
    k.no = no;
    k.ad = ad;
    const OkumaBaglantisi b(*yol);
    mvx::db::Cursor c = b.db().query(
        QStringLiteral("SELECT Sb_SSK_Isyeri_Sicil_No, Sb_SSKAylikHesapla FROM Sabit_Bilgiler WHERE Sb_Ay = ? LIMIT 1"), {ay});
    // An institution with no row for the month is still listed, with an empty registration number
    // and the 15-14 flag off.
    if (c.next()) {
      k.sicilNo = MGenel::NullToTrimmedString(c, 0) + QStringLiteral("000");
      // The stored flag means the opposite: Sb_SSKAylikHesapla true stands for whole calendar
      // months, so false makes the institution a 15th-to-14th one.
      k.onbesOndort = !MGenel::NullToBoolean(c.value(1));
    }
    // A payroll database without this column keeps the default 0; asking for the column unchecked
    // would make the query fail.
    if (mvx::db::columnExists(b.db(), QStringLiteral("Ekders_Donemleri"), QStringLiteral("HesaplamaAyriAyri")))
      k.ekDersAyriAyri = int(MGenel::NullToCurrency(b.db().lookup(
                                 QStringLiteral("SELECT HesaplamaAyriAyri FROM Ekders_Donemleri WHERE Ay = ?"), {ay}))
                                 .toLongBankers());
    kurumlar.append(k);
  }
  return kurumlar;
}

QStringList FarkDonemleri(const QString& bordroDizini, int yil, int ay, const QList<BordroKurumu>& kurumlar) {
  // The map both orders the periods by number and removes duplicates. When two institutions use
  // the same number, the description of the one that comes first in the list is shown.
  QMap<int, QString> donemler;
  for (const BordroKurumu& k : kurumlar) {
    if (!k.isaretli) continue;
    // Errors are not caught here: one refused institution ends the whole listing, whereas
    // BeyannameHazirla notes it and goes on with the next.
    const std::unique_ptr<OkumaBaglantisi> b = kurumBordrosu(bordroDizini, k, yil);
    if (!b) continue;
    for (mvx::db::Cursor c = b->db().query(QStringLiteral("SELECT Sb_Fark_Ay, Sb_Fark_Aciklama FROM Sabit_Fark_Bilgileri "
                                                         "WHERE Sb_Ay = ? ORDER BY Sb_Fark_Ay"),
                                          {ay});
         c.next();) {
      const int no = int(MGenel::NullToCurrency(c, 0).toLongBankers());
      if (!donemler.contains(no))
        donemler.insert(no, QStringLiteral("Fark%1  (%2) ").arg(no).arg(MGenel::NullToTrimmedString(c, 1)));
    }
  }
  return donemler.values();
}

// ---- preparation -----------------------------------------------------------------------------------

namespace {

// State of one BeyannameHazirla run, handed to the row builders. It holds references to the
// selection, the grid and the result, so it must not outlive that call.
struct Hazirlik {
  const BirlesikSecim& secim;
  mvx::grid::Sheet& detay;
  BirlesikSonuc& sonuc;
  int oncekiAy, oncekiYil;
  // Moves the declaration dates to the 15th-to-14th period; repeated calls change nothing. For
  // March 2024 the dates become 15.02.2024 to 14.03.2024, and for January the start falls in
  // December of the year before. One such workplace is enough to change the dates of the whole
  // declaration.
  void onbesOndort() {
    if (sonuc.beyannameDonemiGoster) return;
    sonuc.beyannameDonemiGoster = true;
    sonuc.baslangic = QDate(oncekiYil, oncekiAy, 15);
    sonuc.bitis = QDate(secim.yil, secim.ay, 14);
  }
  // Only the service month and year written in the rows follow the "previous month" choice; the
  // data are still read for secim.ay.
  int hizmetAy() const { return secim.oncekiAy ? oncekiAy : secim.ay; }
  int hizmetYil() const { return secim.oncekiAy ? oncekiYil : secim.yil; }
};

// BordroPersonelGoster: the persons of one institution and kind.
void bordroPersonelleri(Hazirlik& h, const mvx::db::Database& db, KaynakOkuyucu& kaynaklar, const BordroKurumu& kurum,
                        const TurSecimi& tur) {
  const BirlesikSecim& s = h.secim;
  // The institution's own period, used to judge entry and leaving dates. For April 2024 it is
  // 15.03 to 14.04 or 01.04 to 30.04, whatever the other institutions use.
  const QDate baslangic = kurum.onbesOndort ? QDate(h.oncekiYil, h.oncekiAy, 15) : QDate(s.yil, s.ay, 1);
  const QDate bitis = kurum.onbesOndort ? QDate(s.yil, s.ay, 14) : QDate(s.yil, s.ay, Module_Ortak::AyinSonGunu(s.yil, s.ay));
  const auto icinde = [&](const QDate& t) { return t.isValid() && t >= baslangic && t <= bitis; };
  // Columns are read by position below (0 the number, 4 the staff status, 6 the transaction date,
  // 9 the occupation code), so a change of the SELECT list must be carried into those indexes.
  mvx::db::Cursor c = db.query(
      QStringLiteral("SELECT Per_Sira_No, Per_TcKimlikNo, Per_Ad, Per_Soyad, Per_Kadro_Durumu, "
                     "Per_Kurulusa_Ilk_Giris_Tarihi, Per_Islem_Tarihi, Per_Sakatlik_Derece, Per_SSK_Sicil_No, "
                     "Per_ISKUR_MeslekKodu FROM Personel_Genel WHERE Per_Ay = ? AND Per_Ucretli = ? ORDER BY Per_Sira_No"),
      {s.ay, tur.kodu});
  // Personnel kind 11 is summed in group 1 and the other kinds in group 2; group 0 is filled after
  // all institutions are done.
  Module_Ortak::BeyannameToplami& grup = h.sonuc.beyanname.Toplamlar[tur.kodu == 11 ? 1 : 2];
  const QStringList cikisNedenleri = IstenCikisNedenleri(), eksikNedenleri = EksikGunNedenleri();
  KisiToplami t;
  while (c.next()) {
    using MGenel::NullToTrimmedString;
    const qint32 no = qint32(MGenel::NullToCurrency(c, 0).toLongBankers());
    // A false result leaves the person out altogether: no grid row and nothing in the totals.
    if (!BeyannameKisiToplami(kaynaklar, s.kaynaklar, s.ay, kurum.ekDersAyriAyri, no, t)) continue;
    const QString kod = NullToTrimmedString(c, 4).left(2);
    const QDate ilkGiris = tarihOku(c.value(5)), islem = tarihOku(c.value(6));
    QString giris;
    // The first entry date has precedence. The transaction date counts as an entry only for status
    // "01" and only if the first entry lies outside the period.
    if (icinde(ilkGiris)) giris = ilkGiris.toString(QStringLiteral("dd.MM"));
    else if (kod == u"01" && icinde(islem)) giris = islem.toString(QStringLiteral("dd.MM"));
    QString cikis;
    const int kodSayisi = kod.toInt();
    // Status codes 2 to 5 make the transaction date a leaving date. With a period of 01.03 to
    // 31.03, 10.03 is written as "10.03", 28.02 drops the person, and 05.04 keeps the row with the
    // leaving date empty.
    if (kodSayisi >= 2 && kodSayisi <= 5 && islem.isValid()) {
      if (islem < baslangic) continue;  // left before the period
      if (icinde(islem)) cikis = islem.toString(QStringLiteral("dd.MM"));
    }
    // Placed after the skips above, so an institution changes the declaration dates only when it
    // really contributes a row.
    if (kurum.onbesOndort) h.onbesOndort();
    // The 27 texts stand in Detay order, starting with the tick in column 1. The empty text holds
    // the place of PrimIkramiye; without it the later values would slip one column to the left.
    QString satir[kDetaySutunSayisi] = {
        QStringLiteral("1"),
        QString::number(kurum.no),
        tur.belgeTuru.trimmed().left(2),
        QString::number(no),
        NullToTrimmedString(c, 1),
        NullToTrimmedString(c, 2),
        NullToTrimmedString(c, 3),
        giris,
        cikis,
        KodluOge(cikisNedenleri, t.istenCikisNedeni),
        sifirliTutar(t.pek),
        QString(),
        QString::number(t.gun),
        QString::number(t.eksikGun),
        KodluOge(eksikNedenleri, t.eksikGunNedeni),
        t.istirahat == u"E" ? IstirahatCevaplari()[0] : t.istirahat == u"H" ? IstirahatCevaplari()[1] : QString(),
        sifirliTutar(t.gvMatrahi),
        sifirliTutar(t.gelirVergisi),
        sifirliTutar(t.vergiIadesi),
        NullToTrimmedString(c, 7).left(1),
        tur.tanimi,
        NullToTrimmedString(c, 8),
        NullToTrimmedString(c, 9),
        kurum.sicilNo,
        tur.kanunNo.trimmed(),
        QString::number(h.hizmetAy()),
        QString::number(h.hizmetYil()),
    };
    h.detay.takeTexts(h.detay.appendRow(), 1, satir);
    // Summed from the Para values, not from the formatted cells, so later edits in the grid do not
    // reach these totals.
    grup.KisiSayisi += 1;
    grup.BrutUcret += t.brut;
    grup.GelirVergisiMatrahi += t.gvMatrahi;
    grup.GelirVergisi += t.gelirVergisi;
    grup.AsgariGecimIndirimi += t.vergiIadesi;
    grup.DamgaVergisiMatrahi += t.damgaMatrahi;
    grup.DamgaVergisi += t.damga;
  }
}

}  // namespace

std::optional<BirlesikSonuc> BeyannameHazirla(const Donem& secili, const BirlesikSecim& secim, mvx::grid::Sheet& detay,
                                              OgrenciProgrami* ogrenciProgrami) {
  // This and the month check come before the grid is touched, so a call that is turned down leaves
  // the rows of the previous preparation in place.
  if (!secim.bordro && !secim.ogrenci) return std::nullopt;
  if (secim.ay < 1 || secim.ay > 12) throw IsHatasi(kFarkDonemiMesaji, kBirlesikRutini + QStringLiteral(":BeyannameHazirla"));
  BirlesikSonuc sonuc;
  // January takes December of the year before as its previous month: 1/2024 gives 12 and 2023.
  Hazirlik h{secim, detay, sonuc, secim.ay == 1 ? 12 : secim.ay - 1, secim.ay == 1 ? secim.yil - 1 : secim.yil};
  // Calendar month as the starting assumption; Hazirlik::onbesOndort replaces both dates when a
  // 15th-to-14th workplace adds rows.
  sonuc.baslangic = QDate(secim.yil, secim.ay, 1);
  sonuc.bitis = QDate(secim.yil, secim.ay, Module_Ortak::AyinSonGunu(secim.yil, secim.ay));
  mvx::grid::Sheet::UpdateBatch toplu(detay);
  detay.setMaxRows(0);
  sonuc.beyanname = Module_Ortak::BeyannameBilgileriniOku(secili.SabitDb);

  if (secim.bordro) {
    for (const BordroKurumu& kurum : secim.kurumlar) {
      // Caught per institution, so that one unreadable or refused database becomes a line in
      // atlananlar while the others are still prepared.
      try {
        const std::unique_ptr<OkumaBaglantisi> b = kurumBordrosu(secim.dizinBordro, kurum, secim.yil);
        if (!b) continue;
        // Each opened institution, and later each opened school, overwrites this, so the last one
        // opened determines the declaration's number.
        sonuc.beyanname.SgkSicilNo = kurum.sicilNo;
        // One reader serves all kinds of the institution. It is declared after the connection and
        // therefore destroyed before the connection closes.
        KaynakOkuyucu kaynaklar(b->db());
        for (const TurSecimi& tur : secim.turler) bordroPersonelleri(h, b->db(), kaynaklar, kurum, tur);
      } catch (const std::exception& hata) {
        sonuc.atlananlar << QStringLiteral("%1 - %2: %3").arg(kurum.no).arg(kurum.ad, HataMetni(hata));
      }
    }
  }
  if (secim.ogrenci && ogrenciProgrami) {
    // Document kind is the outer loop, which gives the rows their order; each school's database is
    // therefore asked for once per document kind.
    for (const BirlesikSecim::OgrenciBelgesi& belge : secim.ogrenciBelgeleri)
      for (const BirlesikSecim::Okul& okul : secim.okullar) {
        try {
          const std::unique_ptr<VeriDosyasi> db = ogrenciProgrami->okulVeritabani(okul.no, secim.egitimYili);
          if (!db) continue;
          sonuc.beyanname.SgkSicilNo = okul.sicilNo;
          // The rows go straight into the grid and the group totals are not passed along. The
          // dates change only if the call reports success and the school's interval is not 0.
          if (OgrenciSatirlariniEkle(*db, belge.belgeTuru, belge.kanunNo, okul.no, okul.sicilNo, secim.yil, secim.ay,
                                     h.hizmetAy(), h.hizmetYil(), detay) &&
              okul.onbesOndort != 0)
            h.onbesOndort();
        } catch (const std::exception& hata) {
          sonuc.atlananlar << QStringLiteral("%1: %2").arg(okul.no).arg(HataMetni(hata));
        }
      }
  }
  auto& t = sonuc.beyanname.Toplamlar;
  // Copying group 1 first discards whatever was read into group 0, so the sum holds groups 1 and 2
  // only. The two exemption amounts are then cleared for the sum alone; the groups keep theirs.
  t[0] = t[1];
  t[0] += t[2];
  t[0].GelirVergisiIstisnasi = Para();
  t[0].DamgaVergisiIstisnasi = Para();
  return sonuc;
}

// ---- writers ----------------------------------------------------------------------------------------

QString BirlesikTxtYolu(const BirlesikYaziBilgileri& m) {
  // The month is that of the start date, not of the chosen month: a period from 15.02 to 14.03
  // gives EBYANNAME_EXCEL_02.TXT.
  return QDir(m.programYolu).filePath(QStringLiteral("EBYANNAME_EXCEL_%1.TXT").arg(ikiHane(m.baslangic.month())));
}

QByteArray BirlesikTxtOlustur(const mvx::grid::Sheet& g, const Module_Ortak::BeyannameBilgileri& b,
                              const BirlesikYaziBilgileri& m) {
  using namespace MODULE_BORDRO_3308;
  SatirYazici y(Kodlama::Cp1254);
  static const QString mahiyetler[] = {QStringLiteral("Asıl"), QStringLiteral("Ek"), QStringLiteral("İptal")};
  // The range test guards the array access; -1, no kind chosen, gives an empty first field.
  const QString mahiyet = m.belgeMahiyeti >= 0 && m.belgeMahiyeti <= 2 ? mahiyetler[m.belgeMahiyeti] : QString();
  const QString tahakkuk = b.TahakkukNedeni.isEmpty() ? QString() : TahakkukNedeniMetni(b.TahakkukNedeni);
  for (int r = 1; r <= g.maxRows(); ++r) {
    // Both names are filled in by a single arg call, so a "%1" inside a name is not taken for a
    // placeholder.
    const QString kim = QStringLiteral("%1. satır (%2 %3)").arg(r).arg(hucreMetni(g, r, Detay::Adi), hucreMetni(g, r, Detay::Soyadi));
    const auto metin = [&](int c, const QString& ad) { return y.alan(hucreMetni(g, r, c), kim, ad); };
    QString sicil = metin(Detay::KurumSicilNo, QStringLiteral("Kurum SGK Sicil No"));
    // Blanks keep the five slices below at their fixed widths (2, 2, 7, 3 and 3); from an empty
    // text they would all be empty.
    if (sicil.isEmpty()) sicil = QString(32, u' ');
    const QString giris = metin(Detay::Giris, QStringLiteral("İşe Giriş Tarihi"));
    const QString cikis = metin(Detay::Cikis, QStringLiteral("İşten Çıkış Tarihi"));
    const QString cikisNedeni = metin(Detay::CikisNedeni, QStringLiteral("İşten Çıkış Nedeni"));
    const QString eksikNedeni = metin(Detay::EksikGunNedeni, QStringLiteral("Eksik Gün Nedeni"));
    const Para eksik = hucreTutari(g, r, Detay::EksikGun);
    // One entry per import column, in the import's order. Of a 26-character registration number,
    // positions 5-6, 7-8, 9-15, 16-18 and 23-25 are written, counted from 0; the last slice is the
    // "000" appended in BordroKurumlari when the stored number has 23 characters. An entry "15.02"
    // is split into "15" and "02". TutarMetni and tutarMetni are two different functions, so the
    // capital letter matters.
    const QStringList alanlar{
        mahiyet,
        BelgeTuruMetni(metin(Detay::BelgeTuru, QStringLiteral("Belge Türü"))),
        QStringLiteral("Kanun türü yoktur"),
        sicil.mid(5, 2),
        sicil.mid(7, 2),
        sicil.mid(9, 7),
        sicil.mid(16, 3),
        sicil.mid(23, 3),
        y.alan(g.text(r, Detay::SgkNo), kim, QStringLiteral("Çalışan SGK No")),
        metin(Detay::TcKimlikNo, QStringLiteral("TC Kimlik No")).left(11),
        metin(Detay::Adi, QStringLiteral("Adı")).left(18),
        metin(Detay::Soyadi, QStringLiteral("Soyadı")).left(18),
        QString::number(hucreTutari(g, r, Detay::SgkGun).toLongBankers()),
        QStringLiteral("0"),
        TutarMetni(QVariant::fromValue(hucreTutari(g, r, Detay::Pek))),
        QString(),
        giris.isEmpty() ? QString() : giris.mid(0, 2),
        giris.isEmpty() ? QString() : giris.mid(3, 2),
        cikis.isEmpty() ? QString() : cikis.mid(0, 2),
        cikis.isEmpty() ? QString() : cikis.mid(3, 2),
        cikisNedeni.isEmpty() ? QString() : IstenCikisNedeniMetni(cikisNedeni.left(2)).trimmed(),
        eksik > Para() ? QString::number(eksik.toLongBankers()) : QString(),
        eksikNedeni.isEmpty() ? QString() : EksikGunNedeniMetni(eksikNedeni.left(2)).trimmed(),
        metin(Detay::MeslekKodu, QStringLiteral("Meslek Kodu")),
        metin(Detay::Istirahat, QStringLiteral("Istırahat Sürelerinde Çalışmadı")).startsWith(u'E') ? QStringLiteral("Evet")
                                                                                                 : QStringLiteral("Hayır"),
        tahakkuk,
        ikiHane(int(hucreTutari(g, r, Detay::HizmetAy).toLongBankers())),
        QStringLiteral("%1").arg(int(hucreTutari(g, r, Detay::HizmetYil).toLongBankers()), 4, 10, QLatin1Char('0')),
        metin(Detay::CalisanTuru, QStringLiteral("Çalışan Türü")) == u"Öğrenci" ? QStringLiteral("Evet") : QStringLiteral("Hayır"),
        tutarMetni(hucreTutari(g, r, Detay::Agi)),
        tutarMetni(hucreTutari(g, r, Detay::GvMatrahi)),
        metin(Detay::Engellilik, QStringLiteral("Engellik Oranı")).left(1),
        tutarMetni(hucreTutari(g, r, Detay::GelirVergisi)),
    };
    // Empty fields are joined too, so a missing value leaves its column blank and does not shift
    // the ones after it.
    y.satir(alanlar.join(u'\t'));
  }
  return y.bytes();
}

}  // namespace Bildirge
