/*
 * Prints a set of the fixed catalogue rows one after another and gathers their pages in a single
 * collecting report. The subsystems first register their lists by row number. A Motor is then
 * built for a period and loads its persons, and the run hands those ticked to each list that
 * prints by person. The entry points for a catalogue, for one row and for several institutions
 * share the same path: eylemde guards the ticked persons, satirlariCalistir goes through the rows
 * and collects the failures, and bitir closes or drops the collector. Registrations live in one
 * process-wide map, so they must be made before a run.
 */
#include "freelists/TopluListeleme.h"

#include <QHash>
#include <map>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/UnitOfWork.h"
#include "platform/message/MessageService.h"
#include "reporting/Active_Report_Ayar.h"

using mvx::grid::Sheet;
using mvx::liste::KurumDongusu;
using mvx::liste::ListeIlerleme;

namespace TopluListeleme {

namespace {

// Built once, on the first call. The array has one place more than there are rows, so the row
// number is the index; place 0 holds a filler name that out-of-range requests from below end up
// with.
const std::array<KatalogSatiri, kSatirSayisi + 1>& katalog() {
  static const std::array<KatalogSatiri, kSatirSayisi + 1> k = [] {
    std::array<KatalogSatiri, kSatirSayisi + 1> a;
    a[0] = {QStringLiteral("BOŞ"), QStringLiteral("BOŞ"), false, false};
    // The position here is the row number that ListeBilgileri stores and ListeKaydet registers
    // under. Moving or inserting a name would attach saved copies and registered lists to another
    // row; the first text is the grid name, the second the button caption.
    const char* satirlar[kSatirSayisi][2] = {
        {"Özel Gider İndirimi Bordrosu", "Özel Gider İndirimi Bordrosu"},
        {"Banka Listesi", "Banka Listesi"},
        {"Banka Listesi (Maliye İçin)", "Banka Listesi (Maliyeye Verilen)"},
        {"Eczane Reçete Listesi", "Eczane Reçete Listesi"},
        {"Eczane Ödeme Listesi", "Eczane Ödeme Listesi"},
        {"Sendika Listesi", "Sendika Listesi"},
        {"İlksan Listesi", "İlksan Listesi"},
        {"İcra ve Nafaka Listesi", "İcra ve Nafaka Listesi"},
        {"Personel Tahakkuk Bildirimi", "Personel Tahakkuk Bildirimi"},
        {"Maaş İcmali", "Genel Maaş İcmali"},
        {"Rapor Kesinti Listesi", "Rapor Kesinti Listesi"},
        {"Yabancı Dil Tazminat Listesi", "Yabancı Dil Tazminat Listesi"},
        {"Kıdem Listesi", "Kıdem Listesi"},
        {"Lojman Kesinti Listesi", "Lojman Kesinti Listesi"},
        {"Askerlik Kesinti Listesi", "Askerlik Kesinti Listesi"},
        {"Sigorta İndirimleri Listesi", "Sigorta İndirimleri Listesi"},
        {"Ek Tazminat Listesi", "Ek Tazminat Listesi"},
        {"Aylık Emekli Kesenekleri Listesi", "Aylık Emekli Kesenekleri Listesi"},
        {"Gelir Vergisi Matrah Listesi", "Gelir Vergisi Matrah Listesi"}};
    // Row 17, "Ek Tazminat Listesi", is the one with a hidden button, and rows 16 to 19 start
    // unticked.
    for (int i = 1; i <= kSatirSayisi; ++i)
      a[size_t(i)] = {QString::fromUtf8(satirlar[i - 1][0]), QString::fromUtf8(satirlar[i - 1][1]), i != 17, i <= 15};
    return a;
  }();
  return k;
}

// The map is created on first use, so a registration made during static initialisation of another
// unit still finds it ready. There is no lock around it.
std::map<int, Liste>& kayitlar() {
  static std::map<int, Liste> m;
  return m;
}

// Both grids go through this conversion, so persons are matched by number and not by the way the
// cell text is written.
qint32 kisiNo(const QString& metin) { return qint32(MGenel::NullToCurrency(metin).wholePart()); }

// The list's own person grid holds, in the bulk listing's order, the rows of the persons ticked
// there (column 1 of either grid: the person number); a person the list did not load is left out.
void kisileriAktar(mvx::liste::ListeMotoru& liste, const Sheet& kaynak, const QList<int>& isaretliler) {
  // The rows are copied out first because the same grid is emptied and refilled below. If a number
  // occurs twice, the later row is the one kept.
  Sheet& hedef = liste.personel();
  const int sutun = hedef.maxCols();
  QHash<qint32, QStringList> satirlar;
  for (int r = 1; r <= hedef.maxRows(); ++r) {
    QStringList s;
    for (int c = 1; c <= sutun; ++c) s << hedef.text(r, c);
    satirlar.insert(kisiNo(s.value(0)), s);
  }
  Sheet::UpdateBatch toplu(hedef);
  hedef.setMaxRows(0);
  // Going through the ticked rows of the source grid gives the list that grid's order, whatever
  // order the list had loaded its persons in.
  for (int r : isaretliler) {
    const auto it = satirlar.constFind(kisiNo(kaynak.text(r, Motor::sNo)));
    if (it == satirlar.constEnd()) continue;
    const int yeni = liste.secim().satirEkle(true);
    QStringList s = *it;
    // The copied texts still carry the tick the list itself had given the person, so it is
    // overwritten here. Grid columns count from 1 and the string list from 0, hence the less 1.
    s[liste.secim().isaretSutunu() - 1] = QStringLiteral("1");
    hedef.setTexts(yeni, 1, s);
  }
}

// For example "7-İlksan Listesi", the form in which a failed list is named.
QString satirAdi(int satir) { return QStringLiteral("%1-%2").arg(satir).arg(Satir(satir).ad); }

}  // namespace

// The number is clamped and never rejected: 0 or less gives the filler row, 25 gives row 19, so
// at() cannot throw.
const KatalogSatiri& Satir(int satir) { return katalog().at(size_t(std::clamp(satir, 0, kSatirSayisi))); }

// Place 0 keeps the defaults of Secim, unticked, and is not visited by the loops over the rows.
Katalog VarsayilanKatalog() {
  Katalog k;
  for (int i = 1; i <= kSatirSayisi; ++i) k[size_t(i)] = {1, Satir(i).varsayilanIsaretli};
  return k;
}

Katalog KatalogOku(const mvx::db::Database& sabitDb, const QString& formAdi) {
  Katalog k = VarsayilanKatalog();
  for (mvx::db::Cursor c = sabitDb.query(
           QStringLiteral("SELECT ListeAltSira, ListeNushaSayisi, ListeIsaretli FROM ListeBilgileri WHERE ListeAdi = ?"), {formAdi});
       c.next();) {
    const int satir = int(MGenel::NullToCurrency(c.value(0)).wholePart());
    // The stored number becomes an array index below, so anything outside 1 to 19 is passed over.
    if (satir < 1 || satir > kSatirSayisi) continue;
    const int nusha = int(MGenel::NullToCurrency(c.value(1)).wholePart());
    // Copies are brought into 1 to 255: a stored 0 reads as 1, a stored 300 as 255.
    k[size_t(satir)] = {nusha <= 0 ? 1 : std::min(nusha, 255), MGenel::NullToBoolean(c.value(2))};
  }
  return k;
}

void KatalogKaydet(const mvx::db::Database& sabitDb, const QString& formAdi, const Katalog& katalog) {
  // The rows are written as one unit that only the commit after the loop makes lasting; an
  // exception on the way leaves before it.
  mvx::db::UnitOfWork is(sabitDb);
  for (int i = 1; i <= kSatirSayisi; ++i) {
    const Secim& s = katalog[size_t(i)];
    const int nusha = s.nusha <= 0 ? 1 : s.nusha;
    const QString isaret = s.isaretli ? QStringLiteral("1") : QStringLiteral("0");
    // Whether the row is already stored decides between UPDATE and INSERT, so a form saved for the
    // first time and one saved with fewer rows both end up complete.
    if (sabitDb.lookup(QStringLiteral("SELECT 1 FROM ListeBilgileri WHERE ListeAdi = ? AND ListeAltSira = ? LIMIT 1"), {formAdi, i})
            .isValid())
      sabitDb.execute(
          QStringLiteral("UPDATE ListeBilgileri SET ListeNushaSayisi = ?, ListeIsaretli = ? WHERE ListeAdi = ? AND ListeAltSira = ?"),
          {nusha, isaret, formAdi, i});
    else
      sabitDb.execute(
          QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, ListeIsaretli) VALUES (?, ?, ?, ?)"),
          {formAdi, i, nusha, isaret});
  }
  is.commit();
}

std::optional<int> NushaOku(const QString& hucre) {
  const QString t = hucre.trimmed();
  if (t.isEmpty()) return std::nullopt;
  // Testing the characters first keeps out signs, which toInt would accept: "-1" would otherwise
  // pass the upper limit below. " 12 " gives 12, "1.5" and "256" give nothing.
  for (QChar c : t)
    if (!c.isDigit()) return std::nullopt;
  bool tamam = false;
  const int n = t.toInt(&tamam);
  // A row of digits too long for an int makes toInt fail, which is caught here together with
  // values above 255.
  if (!tamam || n > 255) return std::nullopt;
  return n;
}

// A second registration for the same row replaces the first.
void ListeKaydet(int satir, Liste liste) { kayitlar()[satir] = std::move(liste); }

// An entry whose engine maker is unset counts as not registered, so callers may call motor without
// testing it. The pointer leads into the map and is valid until ListeleriTemizle.
const Liste* ListeBul(int satir) {
  const auto it = kayitlar().find(satir);
  return it == kayitlar().end() || !it->second.motor ? nullptr : &it->second;
}

void ListeleriTemizle() { kayitlar().clear(); }

// ---- Motor -----------------------------------------------------------------------------------

Motor::Motor(const Donem& donem) : donem_(donem), secim_(personel_, sSec) {}

void Motor::PersonelYukle() {
  // Taken before the persons are read, because eylemde later checks the ticked numbers against
  // this loading.
  yukleme_ = Numaralama::ListeYuklemesi::ayin(donem_.BordroDb, donem_.Ay);
  Sheet& s = personel_;
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Personel Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("Saymanlık No"), QStringLiteral("Vergi No"),
                                  QStringLiteral("soyadi adi")},
                                 sSec, {sNo});
  for (int c = sSaymanlikNo; c <= sSoyadAd; ++c) s.setColHidden(c, true);
  for (mvx::db::Cursor c = donem_.BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Saymanlik_Personel_Karti, Per_Vergi_No "
                          "FROM Personel_Genel WHERE Per_Ay = ? AND (Per_Ucretli IS NULL OR Per_Ucretli = 0 OR "
                          "TRIM(Per_Ucretli) = '') ORDER BY Per_Sira_No"),
           {donem_.Ay});
       c.next();) {
    auto m = [&](int i) { return MGenel::NullToTrimmedString(c.value(i)); };
    const int r = secim_.satirEkle(true);
    s.setTexts(r, sNo, {QString::number(kisiNo(c.value(0).toString())), m(1) + u' ' + m(2), m(3)});
    s.setTexts(r, sSaymanlikNo, {m(4), m(5), m(2) + u' ' + m(1)});
  }
}

// Pages are appended only at the very end, so a list that fails, is cancelled or is refused leaves
// nothing of itself in the collector.
void Motor::ListeleriYazdir(int satir, int nusha, rpt::Document& toplayici, ListeIlerleme& ilerleme) {
  if (nusha <= 0) return;
  const Liste* liste = ListeBul(satir);
  if (!liste) return;  // a row without a list prints nothing
  if (liste->tekNusha) nusha = 1;
  ilerleme.kisi(QString(), 0);
  std::unique_ptr<mvx::liste::ListeMotoru> m = liste->motor(donem_, secenekler_);
  // The list must load its own persons first: kisileriAktar picks the ticked ones out of what it
  // loaded.
  m->personelYukle();
  if (liste->kisilereGore) {
    kisileriAktar(*m, personel_, secim_.isaretliSatirlar());
    if (m->secim().isaretliSayisi() == 0) return;  // nobody to list
  }
  std::unique_ptr<rpt::Report> rapor = m->calistir(ilerleme);
  ilerleme.kisi(QString(), 0);
  if (!rapor || ilerleme.iptalIstendi()) return;
  // Asked after the run, since the answer may depend on what the list has computed, such as a
  // total of 0.
  if (liste->sayfalarEklenir && !liste->sayfalarEklenir(*m, *rapor)) return;
  // Whole sets follow each other: a list of 3 pages in 2 copies is appended as 1 2 3 1 2 3.
  for (int kopya = 0; kopya < nusha; ++kopya)
    for (int i = 0; i < rapor->document().count(); ++i) toplayici.append(rapor->document().page(i));
}

// ---- the collector ---------------------------------------------------------------------------

ArTopluListeleme::ArTopluListeleme(QObject* parent) : ArDigerListelerBos(kRaporBasligi, parent) {
  page().margins = {300, 100, 1440, 0};
}

void ArTopluListeleme::toolbarClick(rpt::Tool& tool) { Active_Report_Ayar::AR_ToolbarClick(*this, tool, kAktarmaAdi); }

// ---- runs ------------------------------------------------------------------------------------

namespace {

// Runs the rows on `motor` into `toplayici`, naming each failure with `onek` in front.
void satirlariCalistir(Motor& motor, const QList<std::pair<int, int>>& satirlar, rpt::Document& toplayici,
                       ListeIlerleme& ilerleme, const ListeCubugu& liste, QStringList& hatalar, const QString& onek,
                       const QString& tekBaslik = {}) {
  // The bar is optional, and calling an empty std::function would throw.
  auto cubuk = [&](const QString& metin, double oran) {
    if (liste) liste(metin, oran);
  };
  const int toplam = int(satirlar.size());
  int sira = 0;
  for (const auto& [satir, nusha] : satirlar) {
    if (ilerleme.iptalIstendi()) return;
    ++sira;
    // The share is that of the row about to start: the second of 5 rows shows 0.4, and the last
    // one shows 1 while it is still running.
    cubuk(tekBaslik.isEmpty() ? ListeIlerleme::metin(toplam, sira, QString::number(satir), Satir(satir).ad) : tekBaslik,
                   double(sira) / toplam);
    try {
      motor.ListeleriYazdir(satir, nusha, toplayici, ilerleme);
    } catch (const mvx::ui::ProgramEndRequested&) {
      // Caught ahead of the general handler so that a request to end the program leaves the run
      // and is not noted as a failed list.
      throw;
    } catch (const std::exception& e) {
      // The failure is noted and the loop goes on with the next row.
      hatalar << onek + satirAdi(satir) + QStringLiteral(": ") + HataMetni(e);
    }
  }
  cubuk(QString(), 0);
}

// The rows run in an act on the persons ticked in the motor's person grid as listed: each list is
// handed them by their numbers (kisileriAktar), which must still be theirs.
void eylemde(Motor& motor, const std::function<void()>& is) {
  // The numbers are read from the grid at the start of the run. A refusal by ListeEylemi is thrown
  // outside the handlers of satirlariCalistir, so it does not end up among the named failures.
  QList<qint32> numaralar;
  for (int r : motor.secim().isaretliSatirlar()) numaralar << kisiNo(motor.personel().text(r, Motor::sNo));
  Numaralama::ListeEylemi::calistir(motor.yukleme(), numaralar, QStringLiteral("frmTopluListeleme:Yazdir"),
                                    [&](const Numaralama::ListeEylemi&) { is(); });
}

// Takes over the collector. The failures gathered so far are returned on a cancel too, but without
// a report; otherwise the document is committed once, after the last page.
Sonuc bitir(std::unique_ptr<ArTopluListeleme> toplayici, QStringList hatalar, bool iptal) {
  Sonuc s;
  s.hatalar = std::move(hatalar);
  s.iptalEdildi = iptal;
  if (iptal) return s;  // the run's pages are dropped
  toplayici->document().commit();
  s.rapor = std::move(toplayici);
  return s;
}

}  // namespace

Sonuc TopluCalistir(Motor& motor, const Katalog& katalog, ListeIlerleme& ilerleme, const ListeCubugu& liste) {
  QList<std::pair<int, int>> satirlar;
  // A ticked row with 0 copies is still passed on and shown in the bar; ListeleriYazdir then
  // prints nothing for it.
  for (int i = 1; i <= kSatirSayisi; ++i)
    if (katalog[size_t(i)].isaretli) satirlar << std::pair{i, katalog[size_t(i)].nusha};
  auto toplayici = std::make_unique<ArTopluListeleme>();
  QStringList hatalar;
  eylemde(motor, [&] { satirlariCalistir(motor, satirlar, toplayici->document(), ilerleme, liste, hatalar, {}); });
  return bitir(std::move(toplayici), hatalar, ilerleme.iptalIstendi());
}

// Ignores the catalogue and its ticks, and shows the plain list name in the bar in place of the
// running count.
Sonuc TekCalistir(Motor& motor, int satir, ListeIlerleme& ilerleme, const ListeCubugu& liste) {
  auto toplayici = std::make_unique<ArTopluListeleme>();
  QStringList hatalar;
  eylemde(motor, [&] {
    satirlariCalistir(motor, {{satir, 1}}, toplayici->document(), ilerleme, liste, hatalar, {}, Satir(satir).ad);
  });
  return bitir(std::move(toplayici), hatalar, ilerleme.iptalIstendi());
}

Sonuc KurumlardaCalistir(const Donem& secili, const QList<KurumDongusu::Kurum>& kurumlar, const Kesintiler::KaynakSecimi& secenekler,
                         const QList<std::pair<int, int>>& satirlarVeNushalar, ListeIlerleme& ilerleme,
                         const ListeCubugu& liste, const KurumDongusu::DonemKurucu& kurucu) {
  auto toplayici = std::make_unique<ArTopluListeleme>();
  QStringList hatalar;
  // With a single row the bar shows its button caption throughout; with several, an empty title
  // makes satirlariCalistir build the counting text.
  const QString tekBaslik = satirlarVeNushalar.size() == 1 ? Satir(satirlarVeNushalar.first().first).dugme : QString();
  const KurumDongusu::Sonuc dongu = KurumDongusu(kurucu).calistir(
      secili, kurumlar,
      [&](const Donem& donem) {
        // A fresh engine for each institution, as the person grid and its loading belong to one
        // period. The collector and the failure list outlive it and grow across the institutions.
        Motor motor(donem);
        motor.PersonelYukle();
        motor.secenekler() = secenekler;
        eylemde(motor, [&] {
          satirlariCalistir(motor, satirlarVeNushalar, toplayici->document(), ilerleme, liste, hatalar,
                            QStringLiteral("%1 - %2, ").arg(donem.KurumNo).arg(donem.KurumAdi), tekBaslik);
        });
      },
      ilerleme);
  // An institution that could not be opened is named; one without a database is passed over.
  for (const QString& h : dongu.hatalar) {
    // The loop reports a failure as "<number>: <why>". It is taken apart at the first ": " so that
    // the name can be put in: "12: why" becomes "12 - name: why".
    const int ayrac = h.indexOf(QStringLiteral(": "));
    const int no = h.left(ayrac).toInt();
    QString ad;
    for (const auto& k : kurumlar)
      if (k.no == no) ad = k.ad;
    // Name and reason go into one arg call, so a percent sign followed by a digit in the name is
    // not taken for a place to fill.
    hatalar << QStringLiteral("%1 - %2: %3").arg(no).arg(ad, h.mid(ayrac + 2));
  }
  return bitir(std::move(toplayici), hatalar, dongu.iptalEdildi || ilerleme.iptalIstendi());
}

}  // namespace TopluListeleme
