/*
 * Builds two printed bank lists that span several institutions: a payment list with one row per
 * institution, and lists of persons grouped by bank branch. Both Yazdir methods hand KurumDongusu
 * a callback, which works on one institution's Donem at a time and reads that institution's own
 * BordroDb. For the payment list the month's sums become rows of the shared grid bilgi_, which is
 * printed once after the loop. For the branch list each institution's pages go into the document
 * of the matching branch, and these documents are joined at the end, so the result follows
 * branches and not institutions. A cancelled run returns its messages but no report.
 */
#include "bank/KrmBankaListeleri.h"

#include <QDate>
#include <QHash>
#include <algorithm>

#include "bank/ArBankaListesi.h"
#include "bank/ArBankaOdemeListesi.h"
#include "bank/BankaListesi.h"
#include "common/KurumSecimKurali.h"
#include "common/ListeBilgileri.h"
#include "common/ListeYazdirma.h"
#include "common/Okuyucular.h"
#include "platform/db/Schema.h"
#include "platform/text/Regional.h"
#include "reporting/ArDigerListelerBos.h"

namespace Banka {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;

namespace {

// Takes a QVariant so that database values and the text of grid cells are read as numbers by the
// same route.
qint32 tamSayi(const QVariant& v) { return qint32(NullToCurrency(v).toLongBankers()); }

// "<number> - <name>: <why>" for every institution the loop left out.
QStringList atlananlar(const KurumDongusu::Sonuc& dongu, const QList<KurumDongusu::Kurum>& kurumlar) {
  QStringList l;
  for (int no : dongu.atlanan) {
    // These defaults stand when nothing matches below: the name stays empty and the reason is the
    // missing payroll file.
    QString ad, neden = QStringLiteral("bordro dosyası bulunamadı");
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    // The colon and blank belong to the prefix: without them institution 1 would also pick up the
    // message "12: ...". If several messages match, the last one wins.
    const QString onek = QString::number(no) + QStringLiteral(": ");
    for (const QString& h : dongu.hatalar)
      if (h.startsWith(onek)) neden = h.mid(onek.size());
    // Name and reason go in through one arg call, so a "%3" inside an institution's name is kept
    // as text and not replaced by the reason.
    l << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, neden);
  }
  return l;
}

}  // namespace

// ---- the institution panel ----

KurumSecimi::KurumSecimi() : secim_(kurumlar_, kSec) {
  kurumlar_.setMaxCols(kEmail);
  kurumlar_.setTexts(0, 1, {QStringLiteral("Kurum No"), QStringLiteral("Kurum Adı"), QStringLiteral("Seç"),
                            QStringLiteral("E-Posta Adresi")});
  kurumlar_.setFormat(CellRange::column(kNo), CellFormat::staticText().aligned(Qt::AlignRight));
  kurumlar_.setFormat(CellRange::column(kAdi), CellFormat::staticText());
  kurumlar_.setFormat(CellRange::column(kEmail), CellFormat::staticText());
  // The column is hidden but still filled by KurumYukle, so the addresses can be read from the
  // grid.
  kurumlar_.setColHidden(kEmail, true);
  secim_.setSiralanabilirSonSutun(kSec);
}

void KurumSecimi::KurumYukle(const mvx::db::Database& sabitDb) {
  mvx::liste::KurumYukleme y;
  y.epostaSutunu = kEmail;
  mvx::liste::KurumlariYukle(sabitDb, secim_, y);
}

QList<KurumDongusu::Kurum> KurumSecimi::isaretliKurumlar() const {
  return KurumDongusu::isaretliKurumlar(secim_, kNo, kAdi);
}

// The row count is asked first, so that a list without a row in ListeBilgileri gets 3 copies,
// while a list with a row gets its stored setting.
int KrmNushaSayisiOku(const mvx::db::Database& sabitDb, const QString& listeAdi) {
  if (sabitDb.lookup(QStringLiteral("SELECT COUNT(*) FROM ListeBilgileri WHERE ListeAdi = ?"), {listeAdi}).toInt() == 0)
    return 3;
  return mvx::liste::ListeBilgisi::nushaSayisiOku(sabitDb, listeAdi);
}

// Blanks around the number are accepted, so " 2 " gives 2; an empty box, "abc", "2,5", "0" and
// "-1" all give nullopt.
std::optional<int> KrmNushaSayisi(const QString& kutu) {
  bool tamam = false;
  const int n = kutu.trimmed().toInt(&tamam);
  if (!tamam || n < 1) return std::nullopt;
  return n;
}

// ---- the payment list ----

namespace {

// Adds the month's net, allowance and its stamp duty of a result table.
void sonucEkle(const mvx::db::Database& db, const QString& tablo, int ay, KurumOdemesi& o) {
  // The table name is put into the text because SQL cannot bind an identifier; callers must pass a
  // fixed name, never user input. The sums are added to what o already holds, so repeated calls
  // accumulate.
  for (mvx::db::Cursor c = db.query(
           QStringLiteral("SELECT Per_Net, Per_VergiIadesi, Per_VergiIadesi_DamgaVergisi FROM %1 WHERE Per_Ay = ?")
               .arg(tablo),
           {ay});
       c.next();) {
    o.net += NullToCurrency(c.value(0));
    o.agi += NullToCurrency(c.value(1));
    o.agiDamga += NullToCurrency(c.value(2));
  }
}

}  // namespace

// Adds every chosen kind of payment into one set of sums. The allowance is summed whether or not
// s.agi is set; KurumSatiriEkle decides if it counts.
KurumOdemesi KurumOdemesiOku(const Donem& donem, const KrmMaasSecenekleri& s) {
  const mvx::db::Database& db = donem.BordroDb;
  const int ay = donem.Ay;
  KurumOdemesi o;
  if (s.maas) sonucEkle(db, QStringLiteral("Personel_Aylik_Hesap"), ay, o);
  if (s.kistel) sonucEkle(db, QStringLiteral("Personel_Kistel"), ay, o);
  // A database whose promotion results have no net column holds no promotion to pay.
  if (s.terfi && mvx::db::columnExists(db, QStringLiteral("Personel_Terfii"), QStringLiteral("Per_Net"))) {
    // Beside another kind of payment each promotion row is added as it stands, negative ones
    // included, since they correct a larger sum.
    if (s.maas || s.kistel || s.fark || s.ekDers) {
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Net FROM Personel_Terfii WHERE Per_Ay = ?"), {ay});
           c.next();)
        o.net += NullToCurrency(c.value(0));
    } else {
      // Promotions alone: the persons of the month whose promotions come to more than 0.
      QHash<qint32, Para> kisiler;
      // Rows are first summed per person. With 100 and -30 for one person and -50 for another, the
      // sums are 70 and -50 and only 70 is paid; the branch above would add 20 for the same rows.
      for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Net FROM Personel_Terfii WHERE "
                                                       "Per_Ay = ? AND Per_Sira_No IN (SELECT Per_Sira_No FROM "
                                                       "Personel_Genel WHERE Per_Ay = ?)"),
                                        {ay, ay});
           c.next();)
        kisiler[tamSayi(c.value(0))] += NullToCurrency(c.value(1));
      for (const Para& p : std::as_const(kisiler))
        if (p > Para()) o.net += p;
    }
  }
  // Difference payroll n is kept in the monthly table as month 12 + n, so number 1 is read with
  // Per_Ay 13. A number listed twice would be added twice.
  if (s.fark)
    for (int n : s.farkNumaralari) sonucEkle(db, QStringLiteral("Personel_Aylik_Hesap"), 12 + n, o);
  if (s.ekDers)
    for (mvx::db::Cursor c = db.query(
             QStringLiteral("SELECT NetTutar, AsgariGecimIndirimi FROM Ekders_Hesaplari WHERE Per_Ay = ?"), {ay});
         c.next();) {
      // No stamp duty is read for these rows, so agiDamga covers the allowance of the result
      // tables alone.
      o.net += NullToCurrency(c.value(0));
      o.agi += NullToCurrency(c.value(1));
    }
  return o;
}

// Adds the institution's row to bilgi and returns true, or returns false and leaves the grid
// untouched when there is nothing to pay.
bool KurumSatiriEkle(const Donem& donem, const KrmMaasSecenekleri& s, Sheet& bilgi) {
  const KurumOdemesi o = KurumOdemesiOku(donem, s);
  // An allowance keeps the row only when it is chosen: net 0 with allowance 50 gives a row if
  // s.agi is set and none otherwise. A negative net still gives a row.
  if (o.net.isZero() && (!s.agi || o.agi.isZero())) return false;
  if (bilgi.maxCols() < kOdemeSutunSayisi) bilgi.setMaxCols(kOdemeSutunSayisi);
  const int r = bilgi.appendRow();
  bilgi.setText(r, oKurumAdi, donem.KurumAdi);
  // The institution's first bank.
  mvx::db::Cursor banka = donem.BordroDb.query(
      QStringLiteral("SELECT BankaSubeKodu, BankaKurumHesapNo, BankaAdi, BankaSubesi, BankaSubeSiraNo "
                     "FROM Sabit_BankaBilgileri ORDER BY BankaSiraNo"));
  // An institution without a bank keeps its row, with the bank cells left empty.
  if (banka.next()) {
    const auto m = [&banka](int i) { return NullToTrimmedString(banka.value(i)); };
    bilgi.setText(r, oSubeHesap, m(0) + u'/' + m(1));
    bilgi.setText(r, oBankaAdi, m(2) + u' ' + m(3));
    // BankaSiraNo means different things in the two databases: in Sabit_BankaBilgileri it orders
    // the institution's banks, in BankaSubeleri it identifies the branch. The link between them is
    // BankaSubeSiraNo, the fifth column read above.
    bilgi.setText(r, oSaymanlikKodu,
                  NullToTrimmedString(donem.SabitDb.lookup(
                      QStringLiteral("SELECT BankaSaymanlikSubeKodu FROM BankaSubeleri WHERE BankaSiraNo = ?"),
                      {tamSayi(banka.value(4))})));
  }
  bilgi.setText(r, oVergiNo,
                NullToTrimmedString(donem.BordroDb.lookup(
                    QStringLiteral("SELECT Sb_VergiSicilNo FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay})));
  // With net 1000, allowance 80 and duty 0.61 the row shows 1000, 79.39 and 1079.39; with the
  // allowance not chosen it shows 1000, 0 and 1000.
  const Para agi = s.agi ? o.agi - o.agiDamga : Para();
  bilgi.setText(r, oNet, mvx::text::formatGeneral(o.net));
  bilgi.setText(r, oAgi, mvx::text::formatGeneral(agi));
  bilgi.setText(r, oToplam, mvx::text::formatGeneral(o.net + agi));
  return true;
}

KrmBankaOdemeListesi::KrmBankaOdemeListesi() { bilgi_.setMaxCols(kOdemeSutunSayisi); }

KrmSonuc KrmBankaOdemeListesi::Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                      const KurumDongusu::DonemKurucu& kurucu) {
  KrmSonuc sonuc;
  // The grid outlives a run, so the rows of the previous one must go before the loop appends new
  // ones.
  bilgi_.setMaxRows(0);
  const QList<KurumDongusu::Kurum> kurumlar = panel_.isaretliKurumlar();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar, [&](const Donem& donem) { KurumSatiriEkle(donem, secenekler_, bilgi_); }, ilerleme);
  sonuc.atlananlar = atlananlar(dongu, kurumlar);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  // The messages are already in sonuc here, so the caller learns of skipped institutions even when
  // no report is made.
  if (sonuc.iptalEdildi || bilgi_.maxRows() == 0 || nusha < 1) return sonuc;

  // Signed by the chosen institution, in force again.
  ArBankaOdemeListesi liste(bilgi_, OdemeListesiBaskisi::donemden(secili));
  liste.run();
  auto toplu = std::make_unique<ArDigerListelerBos>(liste.title);
  // The pages move to a document that the result owns, because liste ends with this method.
  mvx::liste::nushalariEkle(liste.document(), toplu->document(), nusha);
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

// ---- the bank lists by branch ----

QStringList KrmAtlananlar(const KurumDongusu::Sonuc& dongu, const QList<KurumDongusu::Kurum>& kurumlar) {
  return atlananlar(dongu, kurumlar);
}

// Prepares the list of one bank of one institution. The caller supplies a fresh liste and reads
// the rows from it afterwards; the return value carries the persons left out or without an
// account.
BilgiSonucu SubeListesiHazirla(const Donem& donem, const KrmMaasSecenekleri& secenekler, int bankaSiraNo,
                               BankaListesi& liste) {
  BankaListesiSecenekleri& s = liste.secenekler();
  // The defaults replace the whole options object, so they must come before the single settings.
  // As s is a reference, the settings reach bilgiHazirla through liste.
  s = BankaListesiSecenekleri::varsayilan(donem);
  s.siralama = Siralama::SoyadiAdi;
  s.normalMaas = secenekler.maas;
  s.kistel = secenekler.kistel;
  s.terfi = secenekler.terfi;
  s.fark = secenekler.fark;
  s.farkNumaralari = secenekler.farkNumaralari;
  s.ekDers = secenekler.ekDers;
  s.agi = secenekler.agi;
  s.bankaSiraNo = bankaSiraNo;
  liste.donemiYukle(donem);
  liste.personelDoldur(donem);
  liste.kurumBilgisiniSifirla();
  return liste.bilgiHazirla(donem);
}

// Gives the institution's lowest bank number at the branch, or 0 when it has none there; the query
// admits numbers above 0 only, so 0 cannot be mistaken for a bank.
int SubeBankasi(const Donem& donem, qint32 subeNo) {
  for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
           "SELECT BankaSiraNo FROM Sabit_BankaBilgileri WHERE BankaSubeSiraNo = ? AND BankaSiraNo > 0 "
           "ORDER BY BankaSiraNo"),
           {subeNo});
       c.next();)
    return tamSayi(c.value(0));
  return 0;
}

KrmBankaListesi::KrmBankaListesi() : subeSecimi_(subeler_, bSec) {
  subeler_.setMaxCols(bSubeKodu);
  subeler_.setTexts(0, 1, {QStringLiteral("Sıra No"), QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("Seç"),
                           QStringLiteral("Banka Adı"), QStringLiteral("Banka Şubesi"), QStringLiteral("Şube Kodu")});
  subeler_.setFormat(CellRange::column(bNo), CellFormat::staticText().aligned(Qt::AlignRight));
  // The tick column is left out here, since static text would take its tick boxes away.
  for (int c : {int(bAdSube), int(bBankaAdi), int(bSubesi), int(bSubeKodu)})
    subeler_.setFormat(CellRange::column(c), CellFormat::staticText());
  // Hidden but needed: Yazdir reads the branch number from this column to match the institutions'
  // banks.
  subeler_.setColHidden(bNo, true);
  subeSecimi_.setSiralanabilirSonSutun(0);  // the form sorts through subeleriSirala
}

void KrmBankaListesi::SubeleriYukle(const mvx::db::Database& sabitDb) {
  Sheet::UpdateBatch toplu(subeler_);
  subeler_.setMaxRows(0);
  for (mvx::db::Cursor c = sabitDb.query(QStringLiteral(
           "SELECT BankaSiraNo, BankaAdi, BankaSubesi, BankaSubeKodu FROM BankaSubeleri ORDER BY BankaKodu, BankaSiraNo"));
       c.next();) {
    const int r = subeSecimi_.satirEkle(true);
    const QString banka = NullToTrimmedString(c.value(1)), sube = NullToTrimmedString(c.value(2));
    subeler_.setText(r, bNo, mvx::text::formatGeneral(NullToCurrency(c.value(0))));
    subeler_.setText(r, bAdSube, banka + u' ' + sube);
    subeler_.setText(r, bBankaAdi, banka);
    subeler_.setText(r, bSubesi, sube);
    subeler_.setText(r, bSubeKodu, NullToTrimmedString(c.value(3)));
  }
  // Must be taken before the filler rows are added. Sorting and printing rely on it to tell
  // branches from filler: with 3 branches the filler starts at row 4.
  subeSayisi_ = subeler_.maxRows();
  // Filler rows: no branch and no tick box, so neither a click nor "Tümü İşaretli" ticks them.
  if (subeSayisi_ < kEnAzSatir) {
    subeler_.setMaxRows(kEnAzSatir);
    const CellRange dolgu = CellRange::block(subeSayisi_ + 1, bSec, kEnAzSatir, bSec);
    subeler_.setFormat(dolgu, CellFormat::staticText());
    subeler_.setLocked(dolgu, true);
  }
}

// Sorts the branch rows alone, so the filler stays at the bottom. A column outside the grid or
// fewer than two branches changes nothing.
void KrmBankaListesi::subeleriSirala(int sutun) {
  if (sutun < 1 || sutun > subeler_.maxCols() || subeSayisi_ < 2) return;
  subeler_.sortRows({{sutun}}, 1, subeSayisi_);
}

KrmSonuc KrmBankaListesi::Yazdir(const Donem& secili, int nusha, mvx::liste::ListeIlerleme& ilerleme,
                                 const KurumDongusu::DonemKurucu& kurucu) {
  KrmSonuc sonuc;
  // The ticked branches in grid order, each collecting its institutions' lists.
  struct Sube {
    qint32 no = 0;
    QString ad;
    std::unique_ptr<rpt::Document> sayfalar;
  };
  std::vector<Sube> subeler;
  // The row limit keeps filler rows out, which have no branch number.
  for (int r : subeSecimi_.isaretliSatirlar())
    if (r <= subeSayisi_)
      subeler.push_back({tamSayi(subeler_.text(r, bNo)), subeler_.text(r, bAdSube), std::make_unique<rpt::Document>()});
  // Read once before the loop, so all lists of a run carry the same date even if it passes
  // midnight.
  const QString bugun = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  const QList<KurumDongusu::Kurum> kurumlar = panel_.isaretliKurumlar();

  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // The institution's banks by their branch's number, bank 1 before bank 2.
        QList<std::pair<int, qint32>> bankalar;
        for (mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral(
                 "SELECT BankaSiraNo, BankaSubeSiraNo FROM Sabit_BankaBilgileri ORDER BY BankaSiraNo"));
             c.next();)
          bankalar.append({tamSayi(c.value(0)), tamSayi(c.value(1))});
        const int toplam = int(subeler.size());
        for (int i = 0; i < toplam; ++i) {
          // Leaves the callback for this institution only; the cancel request is checked again
          // after the loop, where the collected pages are dropped.
          if (ilerleme.iptalIstendi()) return;
          Sube& sube = subeler[size_t(i)];
          // With banks (1, 40) and (2, 55), branch 55 finds bank 2. If both banks are at the same
          // branch, only the lower number is listed. Numbers of 0 or less are passed over, as in
          // SubeBankasi.
          const auto banka = std::find_if(bankalar.cbegin(), bankalar.cend(),
                                          [&](const auto& b) { return b.second == sube.no && b.first > 0; });
          if (banka == bankalar.cend()) continue;
          ilerleme.kisi(mvx::liste::ListeIlerleme::metin(toplam, i + 1, QString::number(sube.no), sube.ad),
                        double(i + 1) / toplam);
          BankaListesi liste;
          const BilgiSonucu b = SubeListesiHazirla(donem, secenekler_, banka->first, liste);
          // Collected before the test for an empty list, so an institution whose persons were all
          // left out is still reported.
          for (const QString& m : {listeDisiMesaji(b.listeDisi), hesapsizMesaji(b.hesapsiz, false)})
            if (!m.isEmpty())
              sonuc.uyarilar << QStringLiteral("%1 - %2 (%3): %4").arg(donem.KurumNo).arg(donem.KurumAdi, sube.ad, m);
          if (liste.bilgi().maxRows() == 0) continue;
          BankaListesiBaskisi baski = BankaListesiBaskisi::listeden(donem, liste);
          baski.tarih = bugun;
          baski.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(donem.SabitDb, donem.BordroDb, kListeAdi, donem.Ay);
          ArBankaListesi rapor(liste.bilgi(), baski);
          rapor.run();
          // Appends to the branch's own document, so a branch gathers its institutions in the
          // order the loop visits them.
          mvx::liste::nushalariEkle(rapor.document(), *sube.sayfalar, nusha);
        }
        ilerleme.kisi(QString(), 0);
      },
      ilerleme);
  sonuc.atlananlar = atlananlar(dongu, kurumlar);
  sonuc.iptalEdildi = dongu.iptalEdildi || ilerleme.iptalIstendi();
  if (sonuc.iptalEdildi) return sonuc;

  auto toplu = std::make_unique<ArDigerListelerBos>(QStringLiteral("BANKA ŞUBELERİNE GÖRE BANKA LİSTESİ"));
  // Joins the branches in the order of the grid when the run began; a branch without pages adds
  // nothing.
  for (const Sube& s : subeler) toplu->document().appendDocument(*s.sayfalar);
  if (toplu->document().count() == 0) return sonuc;
  toplu->document().commit();
  sonuc.rapor = std::move(toplu);
  return sonuc;
}

}  // namespace Banka
