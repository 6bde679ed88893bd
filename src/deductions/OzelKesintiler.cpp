/*
 * Reads and saves the special deductions of a person's month, and builds a printed list of the
 * persons who carry one chosen deduction. For the list, TurleriYukle fills the kinds grid, TurSec
 * marks one row, and satirlariHazirla joins that kind's amounts to the ticked persons and writes
 * the result into the bilgi() sheet. raporOlustur hands that sheet to the report, whose doldur
 * reads it back one row at a time. turNolari_ and secili_ link these steps: TurleriYukle resets
 * both, so a kind has to be chosen again after each load.
 */
#include "deductions/OzelKesintiler.h"

#include "common/Hata.h"
#include "common/ListeYazdirma.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "engine/ClsGenelParametreler.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/text/Regional.h"
#include "platform/text/Turkish.h"

using mvx::grid::Sheet;

namespace OzelKesinti {

QList<Tur> KesintiTurleriniYukle(const mvx::db::Database& db, int ay) {
  QList<Tur> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Ozel_Kes_No, Sb_Kesinti_Turu, Sb_Tutar FROM "
                                                   "Sabit_Ozel_Kesintiler WHERE Sb_Ay = ? ORDER BY Sb_Ozel_Kes_No"),
                                    {ay});
       c.next();) {
    const QString ad = MGenel::NullToTrimmedString(c.value(1));
    const int no = int(MGenel::NullToCurrency(c.value(0)).wholePart());
    // Numbers below 1 are dropped because turNo() uses 0 for a grid row without a kind; a kind
    // numbered 0 could never be chosen.
    if (ad.isEmpty() || no < 1) continue;
    l << Tur{no, ad, MGenel::NullToCurrency(c.value(2))};
  }
  return l;
}

// insert replaces an earlier value, so if a kind number came back twice, the row read last would
// win. satirlariHazirla adds such rows up instead.
QHash<int, Para> KisiKesintileri(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  QHash<int, Para> h;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Ozel_Kes_No, Per_OzelKesinti_Tutari FROM "
                                                   "Personel_OzelKesinti WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                                    {kisiNo, ay});
       c.next();)
    h.insert(int(MGenel::NullToCurrency(c.value(0)).wholePart()), MGenel::NullToCurrency(c.value(1)));
  return h;
}

QString AyniAdMetni(const QString& ad) {
  return QStringLiteral("\"%1\" adlı özel kesinti birden fazla kez seçilmiş: bir kişinin bir aydaki özel kesinti "
                        "adları farklı olmalıdır.")
      .arg(ad);
}

// Both refusals, no person and a repeated name, are raised before the unit of work opens, so they
// leave the rows untouched. After that the save deletes and reinserts instead of updating, which
// covers new, changed and unticked kinds in the same way.
void Kaydet(const mvx::db::Database& db, const Numaralama::Yukleme& yuklenen, qint32 kisiNo, int ay, const QList<Tur>& turler,
            const QList<Tur>& secilenler) {
  if (kisiNo < 1) throw IsHatasi(kKisiYok);
  QList<int> gosterilenler;
  for (const Tur& t : turler) gosterilenler << t.no;
  // The names of the rows kept and of the ticked kinds must be distinct (the month's key on the
  // name refuses a second one).
  QStringList adlar;
  // Rows of shown kinds are left out of the name check because the save deletes them anyway.
  // Example: kinds 1 and 2 are shown and the person also has a row for number 5 named "VAKIF".
  // That row stays, so ticking kind 2 under the name "Vakıf" is refused, while an old row of kind
  // 1 cannot clash.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Ozel_Kes_No, Per_OzelKesinti_Turu FROM Personel_OzelKesinti "
                                                   "WHERE Per_Sira_No = ? AND Per_Ay = ?"),
                                    {kisiNo, ay});
       c.next();)
    if (!gosterilenler.contains(int(MGenel::NullToCurrency(c.value(0)).wholePart())))
      adlar << mvx::text::upperTr(MGenel::NullToTrimmedString(c.value(1)));
  for (const Tur& s : secilenler) {
    // Names are compared trimmed and in Turkish capitals, so spellings that differ just in case or
    // outer blanks count as the same. The message still shows the name as it was ticked.
    const QString buyuk = mvx::text::upperTr(s.ad.trimmed());
    if (adlar.contains(buyuk)) throw IsHatasi(AyniAdMetni(s.ad.trimmed()));
    // Adding each accepted name to the same list lets one check catch both a clash with a kept row
    // and a clash between two ticked kinds.
    adlar << buyuk;
  }
  try {
    Numaralama::KisiBirimi is(db, yuklenen, QStringLiteral("Form_Ozel_Kesintiler:Kaydet"));
    // The delete runs over every kind shown, not just the ticked ones; this is how an unticked
    // deduction disappears. It must come before the inserts, or a kind that was already saved
    // would meet its own old row.
    for (int no : gosterilenler)
      db.execute(QStringLiteral("DELETE FROM Personel_OzelKesinti WHERE Per_Sira_No = ? AND Per_Ay = ? AND Per_Ozel_Kes_No = ?"),
                 {kisiNo, ay, no});
    for (const Tur& s : secilenler)
      db.execute(QStringLiteral("INSERT INTO Personel_OzelKesinti (Per_Sira_No, Per_Ay, Per_Ozel_Kes_No, "
                                "Per_OzelKesinti_Turu, Per_OzelKesinti_Tutari) VALUES (?, ?, ?, ?, ?)"),
                 {kisiNo, ay, s.no, s.ad.trimmed(), QVariant::fromValue(s.tutar)});
    is.commit();
  } catch (const IsHatasi&) {
    // An IsHatasi already carries a message meant for the user, so it goes on unchanged; other
    // exceptions are converted below and get the routine's name.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Form_Ozel_Kesintiler:Kaydet"));
  }
}

// ---- OzelKesintiListesi -----------------------------------------------------------------------

OzelKesintiListesi::OzelKesintiListesi(const Donem& donem, const QString& tur)
    : ListeMotoru(kListeAdi, pSec), donem_(&donem), tur_(tur == kDiger ? kDiger : kOzel) {
  // Grid columns count from 1, so the last value of the enum is also the number of columns. A
  // column added after tSec would need this call changed too.
  turler_.setMaxCols(tSec);
  turler_.setTexts(0, 1, {QStringLiteral("Kesinti Adı"), QStringLiteral("Kesinti Miktarı"), QStringLiteral("Seç")});
  turler_.setFormat(mvx::grid::CellRange::column(tAd), mvx::grid::CellFormat::staticText());
  turler_.setFormat(mvx::grid::CellRange::column(tMiktar),
                    mvx::grid::CellFormat::staticText().aligned(Qt::AlignRight));
  turler_.setFormat(mvx::grid::CellRange::column(tSec), mvx::grid::CellFormat::check());
}

OzelKesintiListesi::~OzelKesintiListesi() = default;

// Refills the kinds grid and drops the former choice. turNolari_ is kept parallel to the grid,
// with row r at index r - 1 and 0 for a row without a kind; whatever changes the row count here
// has to change both.
void OzelKesintiListesi::TurleriYukle() {
  Sheet::UpdateBatch toplu(turler_);
  turler_.setMaxRows(0);
  turNolari_.clear();
  secili_ = 0;
  const mvx::db::Database& db = donem_->BordroDb;
  if (ozel()) {
    turler_.setMaxRows(20);
    turNolari_ = QList<int>(20, 0);
    int r = 0;
    for (const Tur& t : KesintiTurleriniYukle(db, donem_->Ay)) {
      // The first 20 kinds use the prepared rows. For the 21st, r becomes 21 while maxRows() is
      // still 20, so a grid row and a matching number slot are added before index 20 is written.
      if (++r > turler_.maxRows()) {
        turler_.appendRow();
        turNolari_ << 0;
      }
      turNolari_[r - 1] = t.no;
      turler_.setText(r, tAd, t.ad);
      // A zero default amount leaves the cell blank instead of printing a zero.
      if (!t.tutar.isZero()) turler_.setText(r, tMiktar, MGenel::FormatAmount(QVariant::fromValue(t.tutar)));
    }
  } else {
    turler_.setMaxRows(10);
    turNolari_ = QList<int>(10, 0);
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Sb_Key, Sb_Diger_Kesinti_Adi FROM Sabit_Diger_Kesinti_Isimleri "
                                                     "WHERE Sb_Ay = ? ORDER BY Sb_Key"),
                                      {donem_->Ay});
         c.next();) {
      // Here the key itself is the row, unlike the special kinds, which are packed from row 1. If
      // key 2 has no name, key 3 still lands on row 3, and row 2 keeps number 0 and cannot be
      // chosen. Keys outside 1 to 10 are skipped because they have no row or slot.
      const int anahtar = int(MGenel::NullToCurrency(c.value(0)).wholePart());
      const QString ad = MGenel::NullToTrimmedString(c.value(1));
      if (anahtar < 1 || anahtar > 10 || ad.isEmpty()) continue;
      turNolari_[anahtar - 1] = anahtar;
      turler_.setText(anahtar, tAd, ad);
    }
  }
  for (int r = 1; r <= turler_.maxRows(); ++r) turler_.setText(r, tSec, QStringLiteral("0"));
}

// Rewriting the whole tick column makes the check boxes act as a single choice. A row without a
// kind, or one outside the grid, returns early and leaves the former choice standing.
bool OzelKesintiListesi::TurSec(int satir) {
  if (turNo(satir) < 1) return false;
  for (int r = 1; r <= turler_.maxRows(); ++r) turler_.setText(r, tSec, r == satir ? QStringLiteral("1") : QStringLiteral("0"));
  secili_ = satir;
  return true;
}

QString OzelKesintiListesi::seciliAd() const { return secili_ > 0 ? turler_.text(secili_, tAd).trimmed() : QString(); }

void OzelKesintiListesi::personelleriOku() {
  Sheet& s = personel();
  Sheet::UpdateBatch toplu(s);
  Bordrolar::SecimTablosuHazirla(s,
                                 {QStringLiteral("No"), QStringLiteral("Adı Soyadı"), QStringLiteral("Görevi"),
                                  QStringLiteral("Seç"), QStringLiteral("vergi no"), QStringLiteral("soyadı adı"),
                                  QStringLiteral("Görev Yeri")},
                                 pSec, {pNo});
  for (mvx::db::Cursor c = donem_->BordroDb.query(
           QStringLiteral("SELECT Per_Sira_No, Per_Ad, Per_Soyad, Per_Gorev, Per_Vergi_No, Per_Gorev_Yeri_Okul "
                          "FROM Personel_Genel WHERE Per_Ay = ? ORDER BY Per_Sira_No"),
           {donem_->Ay});
       c.next();) {
    const int r = secim().satirEkle(true);
    const QString ad = MGenel::NullToTrimmedString(c.value(1)), soyad = MGenel::NullToTrimmedString(c.value(2));
    // The number is stored as text; satirlariHazirla parses it back to look up the person's
    // amount, so this cell has to stay readable as a number.
    s.setText(r, pNo, mvx::text::formatGeneral(MGenel::NullToCurrency(c.value(0))));
    s.setText(r, pAdSoyad, ad + u' ' + soyad);
    s.setText(r, pGorev, MGenel::NullToTrimmedString(c.value(3)));
    s.setText(r, pVergiNo, MGenel::NullToTrimmedString(c.value(4)));
    s.setText(r, pSoyadAd, soyad + u' ' + ad);
    s.setText(r, pGorevYeri, MGenel::NullToTrimmedString(c.value(5)));
  }
}

void OzelKesintiListesi::satirlariHazirla(mvx::liste::ListeIlerleme& ilerleme) {
  bilgi().setMaxCols(bGrup);
  mvx::liste::YazdirmaTablosu yazdirma(bilgi(), bGrup, kGrupSatiri);
  // Clearing comes before the test for a choice, so that a run without a chosen kind does not
  // leave the rows of an earlier list behind.
  yazdirma.temizle();
  if (secili_ < 1) return;
  const mvx::db::Database& db = donem_->BordroDb;
  const int ay = donem_->Ay;
  const int no = turNo(secili_);
  // The month's amounts of the chosen deduction and the persons' pension numbers, read at once.
  QHash<qint32, Para> tutarlar;
  if (ozel()) {
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_OzelKesinti_Tutari FROM Personel_OzelKesinti "
                                                     "WHERE Per_Ay = ? AND Per_Ozel_Kes_No = ?"),
                                      {ay, no});
         c.next();)
      tutarlar[qint32(MGenel::NullToCurrency(c.value(0)).wholePart())] += MGenel::NullToCurrency(c.value(1));
  } else if (mvx::db::columnExists(db, QStringLiteral("Personel_Aylik_Hesap"), QStringLiteral("Per_Diger_Kes%1").arg(no))) {
    // A placeholder cannot stand for a column name, so the number is put into the SQL text;
    // TurleriYukle lets only 1 to 10 through for these kinds. If the month's database lacks the
    // column, this query is skipped, the amounts stay empty and no person is listed.
    for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Diger_Kes%1 FROM Personel_Aylik_Hesap "
                                                     "WHERE Per_Ay = ?")
                                          .arg(no),
                                      {ay});
         c.next();)
      tutarlar[qint32(MGenel::NullToCurrency(c.value(0)).wholePart())] += MGenel::NullToCurrency(c.value(1));
  }
  QHash<qint32, QString> sicilNolari;
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT Per_Sira_No, Per_Emekli_Sicil_No FROM Personel_Genel WHERE Per_Ay = ?"),
                                    {ay});
       c.next();) {
    // A pension number stored as "0" means none here and prints as an empty cell.
    const QString sicil = MGenel::NullToTrimmedString(c.value(1));
    sicilNolari.insert(qint32(MGenel::NullToCurrency(c.value(0)).wholePart()), sicil == QLatin1String("0") ? QString() : sicil);
  }
  const QList<int> satirlar = secim().isaretliSatirlar();
  int sira = 0;
  for (int satir : satirlar) {
    // Cancelling stops the loop but keeps the rows already written to the sheet.
    if (ilerleme.iptalIstendi()) return;
    // Counts each ticked person, including those skipped below for lack of an amount, so progress
    // runs evenly: the 3rd of 12 reports 0.25.
    ++sira;
    const QString noMetni = personel().text(satir, pNo);
    ilerleme.kisi(mvx::liste::ListeIlerleme::metin(int(satirlar.size()), sira, noMetni, personel().text(satir, pAdSoyad)),
                  double(sira) / satirlar.size());
    const qint32 kisi = qint32(MGenel::NullToCurrency(noMetni).wholePart());
    // A person without a row for this deduction gets a zero amount from value(), which the test
    // below filters out for both kinds of list.
    const Para tutar = tutarlar.value(kisi);
    // A special deduction prints when it is not 0 (a negative one too), another one when above 0.
    if (ozel() ? tutar.isZero() : !(tutar > Para())) continue;
    // The row is added after the filter, so skipped persons take up no place in the groups of 35.
    yazdirma.satirEkle();
    yazdirma.yaz(bNo, noMetni);
    yazdirma.yaz(bAdSoyad, personel().text(satir, pAdSoyad).trimmed());
    yazdirma.yaz(bGorev, personel().text(satir, pGorev).trimmed());
    yazdirma.yaz(bEmekliSicilNo, sicilNolari.value(kisi));
    yazdirma.tutarEkle(bTutar, tutar);
    yazdirma.yaz(bVergiNo, personel().text(satir, pVergiNo).trimmed());
  }
}

std::unique_ptr<rpt::Report> OzelKesintiListesi::raporOlustur(mvx::liste::ListeIlerleme&) {
  return std::make_unique<ArDigerKesintilerList>(*donem_, bilgi(), onaylar(), seciliAd());
}

}  // namespace OzelKesinti

// ---- ArDigerKesintilerList --------------------------------------------------------------------

using namespace TabloluListe;

namespace {

// The control names given here are the keys the report class uses later: baslat fills the heading
// fields and doldur the column fields. Renaming one means changing it in both places.
Tasarim digerKesintilerTasarimi() {
  Tasarim t;
  t.ad = QStringLiteral("ArDigerKesintilerList");
  t.aktarmaAdi = QStringLiteral("Diger_Kesintiler_Listesi");
  t.baslik = QStringLiteral("%1 LİSTESİ");
  t.kenarlar = {800, 800, 1440, 300};
  t.yazi = 8;
  t.ustBilgiler = {{QStringLiteral("lblDai"), QStringLiteral("Dairesi.... :"), QStringLiteral("TxtDai"), 0, 0},
                   {QStringLiteral("lblAyi"), QStringLiteral("Ayı...:"), QStringLiteral("TxtTarih"), 0, 1},
                   {QStringLiteral("lblSaymanlik"), QStringLiteral("Saymanlık:"), QStringLiteral("TxtSaymanlik"), 1, 0},
                   {QStringLiteral("lblKurumSaymanlikNo"), QStringLiteral("Kurum Saymanlık No:"),
                    QStringLiteral("txtKurum_Saymanlık_No"), 1, 1}};
  // The printed order differs from the sheet's: the tax number is the second column here but the
  // sixth in BilgiSutunu. doldur pairs them by field name, so columns can be reordered here
  // without touching the sheet.
  t.sutunlar = {{QStringLiteral("Sr. No."), QStringLiteral("Field1"), 600, rpt::HAlign::Right},
                {QStringLiteral("Vergi Numarası"), QStringLiteral("txtPer_Say_No"), 1300},
                {QStringLiteral("Adı   Soyadı"), QStringLiteral("Field2"), 3500},
                {QStringLiteral("Görevi"), QStringLiteral("Field5"), 2300},
                {QStringLiteral("Emekli Sicil No"), QStringLiteral("Field36"), 1300},
                {QStringLiteral("Kesinti Miktarı"), QStringLiteral("Field9"), 1600, rpt::HAlign::Right, QStringLiteral("Field18")}};
  t.onayYeri = Yer::GrupAltligi;
  t.onayAdlari = DesenOnayAdlari();
  t.onayTarihiAdi = QStringLiteral("LblTarih");
  t.icindekilerAlani = QStringLiteral("Field2");
  return t;
}

}  // namespace

ArDigerKesintilerList::ArDigerKesintilerList(const Donem& donem, const Sheet& bilgi,
                                             const mvx::liste::OnayMetinleri& onaylar, const QString& raporAdi)
    : ArTabloluListe(digerKesintilerTasarimi(), donem, bilgi, onaylar), raporAdi_(raporAdi) {
  // This is the same column that satirlariHazirla gives to YazdirmaTablosu together with the group
  // size, so the report breaks its groups where the sheet was divided.
  setGrupSutunu(OzelKesinti::OzelKesintiListesi::bGrup);
  sarilanSutunlar({"Field2", "Field5"});
  ctl(QStringLiteral("Label4")).text = QStringLiteral("DÜZENLEYEN");
  ctl(QStringLiteral("Label5")).text = QStringLiteral("TAHAKKUK AMİRİ");
}

void ArDigerKesintilerList::baslat() {
  // The title pattern is copied into the control first and %1 is replaced there, which leaves the
  // design's own text as it was. Turkish capitals matter for the name: "i" becomes "İ" and "ı"
  // becomes "I".
  ctl(QStringLiteral("lblListName")).text = tasarim().baslik;
  ctl(QStringLiteral("lblListName")).text.replace(QStringLiteral("%1"), mvx::text::upperTr(raporAdi_));
  ctl(QStringLiteral("TxtDai")).text = donem().KurumAdi;
  // Trimming has to come before right(4): "2024 " with a trailing blank would otherwise give "024
  // " instead of "2024".
  ctl(QStringLiteral("TxtTarih")).text = Module_Ortak::AyAdiGetir(donem().Ay) + u'/' + donem().CalismaYili.trimmed().right(4);
  // The general parameters may be absent; the institution number is then left empty.
  ctl(QStringLiteral("txtKurum_Saymanlık_No")).text =
      donem().GenelParametreler ? donem().GenelParametreler->txtSaymanlikKurumNo : QString();
  ctl(QStringLiteral("TxtSaymanlik")).text = KurumSaymanlikAdi(donem());
  ctl(QStringLiteral("LblTarih")).text = donem().CalismaTarihi.toString(QStringLiteral("dd.MM.yyyy"));
}

bool ArDigerKesintilerList::doldur(int satir) {
  using L = OzelKesinti::OzelKesintiListesi;
  const Sheet& b = tablo();
  // The first column is a running number of the printed lines, not the person's own number, which
  // stays in bNo and is not printed.
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("txtPer_Say_No"), b.text(satir, L::bVergiNo).trimmed());
  yaz(QStringLiteral("Field2"), b.text(satir, L::bAdSoyad).trimmed());
  yaz(QStringLiteral("Field5"), b.text(satir, L::bGorev).trimmed());
  yaz(QStringLiteral("Field36"), b.text(satir, L::bEmekliSicilNo).trimmed());
  // The amount went into the sheet as text and is turned back into money here, so that tutarYaz
  // receives a value and not a string.
  tutarYaz(QStringLiteral("Field9"), MGenel::NullToCurrency(b.text(satir, L::bTutar)));
  // No row is turned away at this point; persons without a printable amount were already left out
  // when the sheet was filled.
  return true;
}
