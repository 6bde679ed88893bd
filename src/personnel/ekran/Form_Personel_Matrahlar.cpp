/*
 * Shows one person's monthly tax bases in two grids and writes back the extra bases typed into
 * them. Yukle fills tablo_ from the database, paints both grids and unlocks the cells of months
 * that have a record. A typed cell goes through satirHesapla, which renews the row's total. Kaydet
 * then compares the grids with tablo_ and writes just the months that differ. The order matters:
 * perNo_ is set first, kisiyiAl derives kisi_ from it, and Yukle searches by kisi_.
 */
#include "personnel/ekran/Form_Personel_Matrahlar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Formlar.h"
#include "common/ekran/Komut.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
namespace ui = mvx::ui;

namespace {

// The position here is the sheet column less one, so "Kıstel" at index 7 heads column 8.
// satirHesapla, Yukle and EkMatrahlar address columns by number, so a new or moved heading means
// changing them too.
const char* const kMatrahBasliklari[] = {"Aylar", "Ek Matrah (+)", "Ek Matrah (-)", "Normal Maaş", "Ekders",
                                  "Terfi", "Fark",          "Kıstel",        "Toplam"};

QString tutar(const Para& p) { return MGenel::FormatAmount(QVariant::fromValue(p)); }

// Both grids get the same layout, which lets one set of loops serve them: row 0 holds headings,
// row m holds month m, row 13 is the total row, and column 9 is the row total.
GridView* izgara(const QString& ad, QWidget* sahip) {
  auto* g = new GridView(sahip);
  g->setObjectName(ad);
  auto& s = g->sheet();
  s.setMaxCols(9);
  s.setMaxRows(13);
  for (int c = 1; c <= 9; ++c) s.setText(0, c, QString::fromUtf8(kMatrahBasliklari[c - 1]));
  for (int m = 1; m <= 12; ++m) s.setText(m, 1, Module_Ortak::AyAdiGetir(m));
  s.setText(13, 1, QStringLiteral("TOPLAM"));
  for (int c = 2; c <= 9; ++c) s.setFormat(CellRange::column(c), CellFormat::number(2, -999999999999.99, 999999999999.99));
  s.setColWidth(1, 10);
  for (int c = 2; c <= 9; ++c) s.setColWidth(c, 14);
  // The grid starts wholly locked; Yukle opens single cells once it knows which months have a
  // record.
  s.setLocked(CellRange::all(), true);
  return g;
}

}  // namespace

Form_Personel_Matrahlar::Form_Personel_Matrahlar(const EkranHaklari& haklar, int perNo, Personel::KisiGezgini* gezgin,
                                                 std::function<void(const Para&)> rakamDondur, QWidget* parent)
    : QDialog(parent), haklar_(haklar), perNo_(perNo), gezgin_(gezgin), rakamDondur_(std::move(rakamDondur)) {
  setObjectName(QStringLiteral("Form_Personel_Matrahlar"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL VERGİ MATRAHLARI")));

  auto* vergi = new QGroupBox(QStringLiteral("VERGİ MATRAHLARI"), this);
  Sp_Matrahlar_ = izgara(QStringLiteral("Sp_Matrahlar"), vergi);
  auto* vergiDuzen = new QVBoxLayout(vergi);
  vergiDuzen->setContentsMargins(4, 4, 4, 4);
  vergiDuzen->addWidget(Sp_Matrahlar_);
  auto* asgari = new QGroupBox(QStringLiteral("ASGARİ VERGİ İSTİSNA MATRAHLARI"), this);
  Sp_Matrahlar_A_ = izgara(QStringLiteral("Sp_Matrahlar_A"), asgari);
  // The exemption grid has no use for "Ek Matrah (-)" and "Terfi". The columns are hidden rather
  // than removed so that the column numbers stay equal in both grids.
  Sp_Matrahlar_A_->sheet().setColHidden(3, true);
  Sp_Matrahlar_A_->sheet().setColHidden(6, true);
  auto* asgariDuzen = new QVBoxLayout(asgari);
  asgariDuzen->setContentsMargins(4, 4, 4, 4);
  asgariDuzen->addWidget(Sp_Matrahlar_A_);

  auto dugme = [this](const QString& ad, const QString& metin) {
    auto* d = new QPushButton(metin, this);
    d->setObjectName(ad);
    // In a QDialog a push button is auto-default, so Enter typed elsewhere in the dialog could
    // press it; this turns that off.
    d->setAutoDefault(false);
    return d;
  };
  auto* cmdSave = dugme(QStringLiteral("Cmd_Save"), QStringLiteral("Ka&yıt"));
  auto* cmdExit = dugme(QStringLiteral("Cmd_Exit"), QStringLiteral("Çı&kış"));
  auto* cmdNext = dugme(QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  auto* cmdPrevious = dugme(QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  // The legend and the buttons stand beside the narrower second grid, so both grids show whole
  // on a 1366x768 screen with its task bar.
  auto* yan = new QVBoxLayout;
  yan->addWidget(new QLabel(QStringLiteral("Ek Matrah ( + )"), this));
  yan->addWidget(new QLabel(QStringLiteral("Ek Matrah ( - )"), this));
  yan->addStretch();
  for (QPushButton* d : {cmdPrevious, cmdNext, cmdSave, cmdExit}) yan->addWidget(d);
  auto* alt = new QHBoxLayout;
  alt->addWidget(asgari, 1);
  alt->addLayout(yan);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(vergi, 1);
  ana->addLayout(alt, 1);
  resize(1180, 684);

  // Must exist before Yukle runs at the end of the constructor, because the LoadingGuard there
  // dereferences davranis_.
  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setEscapeHandler([this] { close(); });
  davranis_->setSaveQuestion({QStringLiteral("Yapılan değişiklikleri kaydetmek istiyor musunuz?"), QStringLiteral("UYARI"),
                              ui::Icon::Critical, ui::Buttons::YesNo, ui::Answer::No});
  davranis_->setSaveHandler([this] { return Kaydet(); });
  // One handler serves both grids. The column is ignored, since whichever amount changed, the
  // whole row total is computed afresh.
  for (GridView* g : {Sp_Matrahlar_, Sp_Matrahlar_A_})
    connect(g, &GridView::cellChanged, this, [this, g](int, int row) {
      davranis_->markChanged();
      satirHesapla(g, row);
    });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdNext, &QPushButton::clicked, this, &Form_Personel_Matrahlar::Sonraki);
  connect(cmdPrevious, &QPushButton::clicked, this, &Form_Personel_Matrahlar::Onceki);
  // Without a list to walk through there is no next or previous person.
  cmdNext->setEnabled(gezgin_ != nullptr);
  cmdPrevious->setEnabled(gezgin_ != nullptr);
  kisiyiAl();
  Yukle();
  genelmodule::CenterForm(this);
}

// Works out column 9 as column 2 minus column 3 plus columns 4 to 8. With 1000 in column 2, 200 in
// column 3, 5000 in column 4 and 300 in column 5 the total is 6100. Rows outside 1 to 12 are left
// alone, so the heading and the total row are not taken for months.
void Form_Personel_Matrahlar::satirHesapla(GridView* grid, int satir) {
  if (satir < 1 || satir > 12) return;
  auto& s = grid->sheet();
  double toplam = s.number(satir, 2) - s.number(satir, 3);
  for (int c = 4; c <= 8; ++c) toplam += s.number(satir, c);
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  // A zero total is shown as an empty cell. Otherwise the double is turned into Para first, so the
  // total is formatted by the same tutar as the amounts beside it.
  s.setText(satir, 9, toplam == 0 ? QString() : tutar(Para::fromDoubleBankers(toplam)));
}

// Call it after perNo_ changes and before Yukle. The list's name is taken only while the list
// stands on perNo_; otherwise the name of somebody else would be tied to this number.
void Form_Personel_Matrahlar::kisiyiAl() {
  // The opener's list names the person when it has him.
  kisi_ = gezgin_ && gezgin_->siraNo() == perNo_
              ? Cakisma::KisiYap(perNo_, durum().donem.Ay, {}, gezgin_->ad(), gezgin_->soyad())
              : Cakisma::Kisi{perNo_, durum().donem.Ay, {}, {}, {}};
}

// Ends in one of three states: the person is found, perhaps under a new number that perNo_ then
// takes over; he is gone, and perNo_ becomes 0, which makes Kaydet refuse; or the read failed, and
// the grids are painted from an empty table while perNo_ and kisi_ stay for another try.
void Form_Personel_Matrahlar::Yukle() {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  tablo_ = Personel::MatrahTablosu{};
  Numaralama::KisiYeri yer;
  const QString rutin = QStringLiteral("Form_Personel_Matrahlar:Matrahlari_Yukle");
  const bool yuklendi = Komut::Calistir(rutin, [&] {
    // The person on the screen, wherever his number is now.
    yer = Numaralama::KisiyiYenidenYukle(durum().BordroDb, kisi_, [&](qint32 no) {
      // Reads by the number handed in, not by perNo_, which may be out of date at this point. The
      // holder found is reported back through y.kisiler.
      Numaralama::Yukleme y{Numaralama::Kusak(durum().BordroDb), {}};
      tablo_ = Personel::MatrahlariOku(durum().donem, no);  // its holder first, then his bases
      if (tablo_.kisi) y.kisiler << *tablo_.kisi;
      return y;
    }, rutin);
  }, Komut::HataDavranisi::Uyari, this);
  // The failure can come after tablo_ was filled, so it is emptied again and no half-finished read
  // reaches the grids.
  if (!yuklendi) tablo_ = Personel::MatrahTablosu{};
  if (yer.kaydi()) {
    perNo_ = yer.no.value_or(0);
    // Without a number the amounts read belong to nobody on this screen, so they are dropped.
    if (!yer.no) tablo_ = Personel::MatrahTablosu{};
  }
  if (tablo_.kisi)
    kisi_ = *tablo_.kisi;
  else if (yer.kaydi() && !yer.no)
    kisi_ = {};
  for (int g = 0; g < 2; ++g) {
    GridView* grid = g == 0 ? Sp_Matrahlar_ : Sp_Matrahlar_A_;
    const auto& satirlar = g == 0 ? tablo_.vergi : tablo_.asgari;
    auto& s = grid->sheet();
    // Columns 2 to 9 are emptied and everything is locked again before filling, because the
    // previous person may have had more months or other open cells. Column 1 keeps the month
    // names.
    s.clear(CellRange::block(1, 2, 13, 9));
    s.setLocked(CellRange::all(), true);
    for (int m = 1; m <= tablo_.sonAy; ++m) {
      const Personel::MatrahSatiri& r = satirlar[size_t(m - 1)];
      // The order must follow the headings from column 2 on: column c takes degerler[c - 2], so
      // column 5, "Ekders", takes index 3.
      const Para degerler[] = {r.ekArti, r.ekEksi, r.normal, r.ekders, r.terfi, r.fark, r.kistel, r.toplam()};
      for (int c = 2; c <= 9; ++c) s.setText(m, c, tutar(degerler[c - 2]));
      // Only a month with a record can be edited: columns 2 and 3 in the tax grid, column 2 alone
      // in the exemption grid, where column 3 is hidden.
      if (r.kayitVar) s.setLocked(CellRange::block(m, 2, m, g == 0 ? 3 : 2), false);
    }
  }
  // The totals of the income-tax bases; the exemption grid's total row stays empty.
  const Personel::MatrahSatiri t = tablo_.vergiToplami();
  const Para toplamlar[] = {t.ekArti, t.ekEksi, t.normal, t.ekders, t.terfi, t.fark, t.kistel, t.toplam()};
  for (int c = 2; c <= 9; ++c)
    Sp_Matrahlar_->sheet().setText(13, c, MGenel::FormatAmountPlain(QVariant::fromValue(toplamlar[c - 2])));
  // Comes after the filling, so a fresh load does not count as unsaved work.
  davranis_->setChanged(false);
  if (tablo_.sonAy >= 1) Sp_Matrahlar_->setActiveCell(qMin(tablo_.sonAy, 12), 1);
  // Shown last, when the grids no longer hold the amounts of the person who was not found.
  if (yer.kaydi() && !yer.no) ui::warning(yer.yokMetni(), QStringLiteral("Uyarı"), this);
}

// Joins the two grids by month: (+) and (-) come from the tax grid, the exemption's extra from
// column 2 of the other. Months without a record are included; Kaydet leaves them out.
QList<Personel::EkMatrah> Form_Personel_Matrahlar::EkMatrahlar() const {
  QList<Personel::EkMatrah> l;
  for (int m = 1; m <= tablo_.sonAy; ++m) {
    Personel::EkMatrah e;
    e.ay = m;
    e.arti = MGenel::NullToCurrency(Sp_Matrahlar_->sheet().text(m, 2));
    e.eksi = MGenel::NullToCurrency(Sp_Matrahlar_->sheet().text(m, 3));
    e.asgari = MGenel::NullToCurrency(Sp_Matrahlar_A_->sheet().text(m, 2));
    l << e;
  }
  return l;
}

// Returns true only after the write went through. On refusal, cancellation or error tablo_ and the
// changed mark stay as they were, unless the user has the bases read anew.
bool Form_Personel_Matrahlar::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  if (perNo_ <= 0) return false;  // nobody on the screen
  QList<Personel::EkMatrah> degisen;
  // The edits go into a copy, because tablo_ must remain the picture of what is stored until the
  // write has succeeded.
  Personel::MatrahTablosu yeni = tablo_;
  for (const Personel::EkMatrah& e : EkMatrahlar()) {
    const size_t i = size_t(e.ay - 1);
    if (!tablo_.vergi[i].kayitVar) continue;
    // A month counts as changed if one of its three amounts differs. If 1000, 0 and 500 were
    // loaded and 1200, 0 and 500 are on the screen, the month goes into degisen with all three.
    if (e.arti == tablo_.vergi[i].ekArti && e.eksi == tablo_.vergi[i].ekEksi && e.asgari == tablo_.asgari[i].ekArti)
      continue;
    degisen << e;
    yeni.vergi[i].ekArti = e.arti;
    yeni.vergi[i].ekEksi = e.eksi;
    yeni.asgari[i].ekArti = e.asgari;
  }
  // Both flags still false after the command means that the user declined or an error occurred;
  // satirYok alone leads to the question about reading anew.
  bool tamam = false, satirYok = false;
  Komut::Calistir(QStringLiteral("Form_Personel_Matrahlar:Cmd_Save_Click"), [&] {
    const QList<int> hesaplanan = Personel::SonucuOlanAylar(durum().donem, perNo_, degisen);
    if (!hesaplanan.isEmpty()) {
      QStringList aylar;
      for (int m : hesaplanan) aylar << Module_Ortak::AyAdiGetir(m);
      const QString soru = aylar.join(QStringLiteral(", ")) +
                           QStringLiteral(" aylarının maaş hesaplaması yapılmıştır. Değiştirilen ek matrahlar bu "
                                          "hesaplamalara, hesaplamalar yeniden yapıldığında yansır.\nKaydedilsin mi?");
      // Any answer but Yes leaves the command before the write, so Kaydet returns false.
      if (ui::showMessage({soru, QStringLiteral("Uyarı"), ui::Icon::Warning, ui::Buttons::YesNo, ui::Answer::No}, this) !=
          ui::Answer::Yes)
        return;
    }
    ui::BusyCursor bekle;
    satirYok = !Personel::MatrahlariKaydet(durum().donem, perNo_, degisen, yeni);
    tamam = !satirYok;
  }, Komut::HataDavranisi::Uyari, this);
  if (satirYok) {
    // Nothing was written: the person's row of the month is gone. What was typed stays unless the
    // bases are read anew.
    const QString kisi = gezgin_ && gezgin_->siraNo() == perNo_
                             ? (gezgin_->ad().trimmed() + u' ' + gezgin_->soyad().trimmed()).trimmed()
                             : QString();
    const QString okunacak = QStringLiteral("Matrah bilgileri");
    const bool yeniden =
        tablo_.kisi ? Cakisma::SatirYokSorusu(this, durum().BordroDb, *tablo_.kisi, okunacak, kisi)
                    : Cakisma::SatirYokSorusu(this, kisi.isEmpty() ? QStringLiteral("%1 numaralı").arg(perNo_) : kisi,
                                              durum().AktifAy, okunacak);
    // Even after a reload the result is false, since nothing was written.
    if (yeniden)
      Yukle();
    return false;
  }
  if (!tamam) return false;
  tablo_ = yeni;
  davranis_->setChanged(false);
  const int aktif = tablo_.sonAy;
  // Month aktif sits at index aktif - 1, so sonAy 5 hands over vergi[4]. Nothing is handed over
  // when AktifAy is above 12.
  if (rakamDondur_ && aktif >= 1 && durum().AktifAy <= 12) rakamDondur_(tablo_.vergi[size_t(aktif - 1)].ekArti);
  return true;
}

// The tests run in this order on purpose: the list moves only after confirmLeave agrees, so a
// refusal leaves list and screen on the same person. At the end of the list nothing is reloaded.
void Form_Personel_Matrahlar::Sonraki() {
  if (!gezgin_ || !davranis_->confirmLeave() || !gezgin_->sonraki()) return;
  perNo_ = gezgin_->siraNo();
  kisiyiAl();
  Yukle();
}

// Mirrors Sonraki, with the same order of confirmation, move and reload.
void Form_Personel_Matrahlar::Onceki() {
  if (!gezgin_ || !davranis_->confirmLeave() || !gezgin_->onceki()) return;
  perNo_ = gezgin_->siraNo();
  kisiyiAl();
  Yukle();
}
