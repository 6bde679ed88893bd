/*
 * Shows the weekly extra-lesson programme of the month's persons and stores changes to it. The
 * upper grid lists the persons that pass the filter; moving to another row reads that person's
 * hours into kurulum_ and from there into the lower grid, one row per lesson kind and one column
 * per weekday. Leaving a cell or the grid below stores the changed row under gosterilen_, the
 * person whose hours are on screen. The two bulk commands work on the ticked rows: one transfers
 * their weekly hours to the days of the active month, the other cancels them. Writes pass
 * yukleme_, taken just before the list is read, and yukleniyor_ keeps the grid handlers quiet
 * while code fills the cells.
 */
#include "extralessons/ekran/Frm_EkdersHaftalikProgram.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "extralessons/EkDersKisi.h"
#include "extralessons/EkDersTanimlari.h"
#include "extralessons/ekran/EkDersEkranOrtak.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NamedButton.h"
#include "shell/AyDegisimi.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using mvx::grid::GridView;
using mvx::grid::Sheet;
using namespace Module_EkDers;

namespace {

// Zero hours are shown as an empty cell. EkdersSatiriKaydet relies on the way back: toInt() gives
// 0 for an empty text, so a blank day and a day of 0 compare equal and cause no write.
QString haftalikBos(int n) { return n == 0 ? QString() : QString::number(n); }

}  // namespace

// Builds the widgets, prepares the columns, connects the signals and only then loads the data,
// inside the EkranAc command. Since the handlers are already connected at that point, yukleniyor_
// has to be set before the first cell is filled.
Frm_EkdersHaftalikProgram::Frm_EkdersHaftalikProgram(const EkranIstegi& istek, QWidget* parent)
    : QDialog(parent ? parent : istek.sahip), istek_(istek), komutlar_(this) {
  setObjectName(kAd);
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("EK DERS HAFTALIK PROGRAM")));
  SSTab_AY_ADI = new QTabWidget(this);
  SSTab_AY_ADI->setObjectName(QStringLiteral("SSTab_AY_ADI"));
  auto* aySayfasi = new QWidget(SSTab_AY_ADI);
  SSTab_AY_ADI->addTab(aySayfasi, QString());
  auto* ay = new QVBoxLayout(aySayfasi);
  suzgec_ = new EkDersEkrani::KisiSuzgeci(false, aySayfasi);
  ay->addWidget(suzgec_);
  SPR_PERSONEL = new GridView(aySayfasi);
  SPR_PERSONEL->setObjectName(QStringLiteral("SPR_PERSONEL"));
  SPR_PERSONEL->setVisibleRowsHint(10);
  SPR_PERSONEL->setMinimumHeight(SPR_PERSONEL->fontMetrics().height() * 14);
  ay->addWidget(SPR_PERSONEL, 1);
  ay->addWidget(EkDersEkrani::IsaretResimleri(aySayfasi, SPR_PERSONEL, kSec), 0, Qt::AlignLeft);
  SSTab_ADI_SOYADI = new QTabWidget(this);
  SSTab_ADI_SOYADI->setObjectName(QStringLiteral("SSTab_ADI_SOYADI"));
  SPR_EK_DERSLER = new GridView(SSTab_ADI_SOYADI);
  SPR_EK_DERSLER->setObjectName(QStringLiteral("SPR_EK_DERSLER"));
  SPR_EK_DERSLER->setVisibleRowsHint(6);
  SSTab_ADI_SOYADI->addTab(SPR_EK_DERSLER, QString());
  auto* aktar = mvx::ui::namedButton(this, QStringLiteral("CMD_AYLIK_PROGRAMA_AKTAR"),
                                     QStringLiteral("HAFTALIK PROGRAMI AYLIK PROGRAMA AKTAR"));
  auto* iptal = mvx::ui::namedButton(this, QStringLiteral("CMD_EKDERS_IPTAL_ET"), QStringLiteral("HAFTALIK SAATLERİ  İPTAL ET"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("CMD_CIKIS"), QStringLiteral("ÇIKIŞ"));
  auto* dugmeler = new QHBoxLayout;
  dugmeler->addWidget(aktar);
  dugmeler->addWidget(iptal);
  dugmeler->addStretch(1);
  dugmeler->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addWidget(SSTab_AY_ADI, 3);
  ana->addWidget(SSTab_ADI_SOYADI, 2);
  ana->addLayout(dugmeler);

  Sheet& p = SPR_PERSONEL->sheet();
  p.setMaxCols(kGiris);
  // One heading per column in column order; the loop below reads entry c - 1 up to kGiris, so a
  // new column needs its heading here, or the loop would read past the array's end.
  const char* const basliklar[] = {".", "No", "Adı Soyadı", "Görevi", "Personel Türü", "Top. Saat", "Çıkış Tarihi",
                                   "Giriş Tarihi"};
  for (int c = 1; c <= kGiris; ++c) p.setText(0, c, QString::fromUtf8(basliklar[c - 1]));
  p.setFormat(CellRange::column(kSec), CellFormat::check());
  p.setFormat(CellRange::column(kNo), CellFormat::integer());
  p.setLocked(CellRange::columns(kNo, kGiris), true);
  Sheet& e = SPR_EK_DERSLER->sheet();
  e.setMaxCols(kPazartesi + 6);
  // Three fixed columns and seven days. The day columns lie side by side from kPazartesi, Monday
  // first, and the rest of the code addresses a day as kPazartesi + g with g from 0 to 6.
  const char* const dersBasliklari[] = {"Kodu", "Ek Ders", "Top. Saat", "Pazar tesi", "Salı", "Çar şamba",
                                        "Per şembe", "Cuma", "Cumar tesi", "Pazar"};
  for (int c = 1; c <= kPazartesi + 6; ++c) e.setText(0, c, QString::fromUtf8(dersBasliklari[c - 1]));
  e.setLocked(CellRange::columns(kKodu, kTopSaat), true);
  // Each day takes whole hours from 0 to kBirGununSaati. The total column is locked above, as it
  // is computed from the days.
  e.setFormat(CellRange::columns(kPazartesi, kPazartesi + 6), CellFormat::integer(0, kBirGununSaati));
  const bool yazma = istek_.haklar.yazma;
  // Without the write right the hours can still be looked at. The store and both commands ask for
  // the right again themselves.
  SPR_EK_DERSLER->setOperationMode(yazma ? GridView::OperationMode::Normal : GridView::OperationMode::ReadOnly);

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(yazma);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), cikis);
  connect(cikis, &QPushButton::clicked, this, &QDialog::close);
  connect(aktar, &QPushButton::clicked, this, &Frm_EkdersHaftalikProgram::CMD_AYLIK_PROGRAMA_AKTAR_Click);
  connect(iptal, &QPushButton::clicked, this, &Frm_EkdersHaftalikProgram::CMD_EKDERS_IPTAL_ET_Click);
  connect(suzgec_, &EkDersEkrani::KisiSuzgeci::degisti, this,
          [this] { komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); }); });
  // Only a change of row matters, not a move between columns of the same person.
  // PersonelProgramiGoster reads activeRow(), and this signal comes while the old cell is being
  // left, so the call is queued to run once the move is finished.
  connect(SPR_PERSONEL, &GridView::leaveCell, this, [this](int, int row, int, int newRow, bool*) {
    if (yukleniyor_ || newRow == row || newRow < 1) return;
    QMetaObject::invokeMethod(this, [this] { PersonelProgramiGoster(); }, Qt::QueuedConnection);
  });
  // Row 0 is the heading row: a click there sorts by that column. Row numbers are therefore not
  // stable, and persons are identified by the number in kNo rather than by their position.
  connect(SPR_PERSONEL, &GridView::cellClicked, this, [this](int col, int row) {
    if (row == 0 && col > 0) SPR_PERSONEL->sheet().sortRows({{col, Qt::AscendingOrder}});
  });
  connect(SPR_EK_DERSLER, &GridView::leaveCell, this, [this](int, int row, int, int, bool*) {
    if (!yukleniyor_) EkdersSatiriKaydet(row);
  });
  // Leaving the grid does not have to change its active cell, so the last edited row is stored
  // here as well. When both signals come for one row, the second finds nothing changed or an
  // already reported refusal.
  connect(SPR_EK_DERSLER, &GridView::lostFocus, this, [this] {
    if (!yukleniyor_) EkdersSatiriKaydet(SPR_EK_DERSLER->activeRow());
  });

  if (EkDersEkrani::SadeMenuden(istek_.sahip)) suzgec_->sadeMenu();
  komutlar_.calistir(QStringLiteral("EkranAc"), [this] {
    yukleniyor_ = true;
    suzgec_->setYukleniyor(true);
    const Donem& d = durum().donem;
    // The order counts: kurulum_ gives the 15th-to-14th setting for sgk_, the period for the tab
    // title and the lesson kinds for the rows, and PERSONELLERI_GOSTER needs both.
    kurulum_ = EkDersAyiniYukle(d, d.Ay);
    // The insurance period needs a calendar month. A working month of 3 is used as it is; one
    // outside 1 to 12, say 13, is replaced by what TakvimAyi returns for the period.
    const int ayNo = d.Ay >= 1 && d.Ay <= 12 ? d.Ay : TakvimAyi(d);
    sgk_ = SgkDoneminiBelirle(d.yil(), ayNo, ayNo, kurulum_.SSK15_14Aktif, false);
    SSTab_AY_ADI->setTabText(0, d.Ay <= 12 ? EkDersEkrani::AyBasligi(d.Ay, kurulum_.DonemBaslangici, kurulum_.DonemBitisi)
                                           : Module_Ortak::AyAdiGetir(d.Ay));
    Sheet& dersler = SPR_EK_DERSLER->sheet();
    dersler.setMaxRows(int(kurulum_.Turler.size()));
    for (std::size_t i = 0; i < kurulum_.Turler.size(); ++i) {
      dersler.setText(int(i) + 1, kKodu, QString::number(kurulum_.Turler[i].Kodu));
      dersler.setText(int(i) + 1, kEkDers, kurulum_.Turler[i].KisaTanimi);
    }
    PERSONELLERI_GOSTER();
    suzgec_->setYukleniyor(false);
    yukleniyor_ = false;
  });
  davranis_->centerOverMainWindow();
}

// The child grids are deleted by the base class destructor, after this class's members are gone. A
// focus or cell signal sent during that teardown would run a handler on the dead members, so the
// connections are cut first.
Frm_EkdersHaftalikProgram::~Frm_EkdersHaftalikProgram() {
  for (GridView* g : {SPR_PERSONEL, SPR_EK_DERSLER}) g->disconnect(this);
}

// Reads the list anew with the current filter, then shows the programme of the first person. All
// ticks are cleared by this. The previous value of yukleniyor_ is put back rather than false,
// because the constructor calls this while its own loading is still going on.
void Frm_EkdersHaftalikProgram::PERSONELLERI_GOSTER() {
  mvx::ui::BusyCursor bekle;
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  // Taken before the list, so that the persons' state handed to later writes is not newer than the
  // rows on screen.
  yukleme_ = Numaralama::AyYukle(durum().BordroDb, durum().AktifAy);
  const std::vector<PersonelSatiri> l =
      PersonelleriListele(durum().donem, kurulum_, sgk_, suzgec_->filtre(), ListeTuru::Haftalik);
  Sheet& s = SPR_PERSONEL->sheet();
  {
    Sheet::UpdateBatch toplu(s);
    s.setMaxRows(0);
    s.setMaxRows(int(l.size()));
    for (std::size_t i = 0; i < l.size(); ++i) {
      const int r = int(i) + 1;
      const PersonelSatiri& p = l[i];
      s.setText(r, kSec, QStringLiteral("0"));
      s.setText(r, kNo, QString::number(p.No));
      s.setText(r, kAdSoyad, p.AdSoyad);
      s.setText(r, kGorevi, p.Gorev);
      s.setText(r, kTurAdi, EkDersEkrani::PersonelTuruAdi(p.PersonelTuru));
      s.setText(r, kHaftalik, haftalikBos(p.HaftalikSaat));
      s.setText(r, kCikis, GunMetniGoster(p.CikisTarihi));
      s.setText(r, kGiris, GunMetniGoster(p.GirisTarihi));
    }
  }
  // The move is made while yukleniyor_ is set, so leaveCell does not queue a second display; the
  // call at the end shows the programme once.
  if (!l.empty()) SPR_PERSONEL->setActiveCell(1, kSec);
  yukleniyor_ = y;
  PersonelProgramiGoster();
}

// Rebuilds a person from the texts of list row r, which must be a data row. The dates were written
// with GunMetniGoster and are turned back with GosterilenGunMetni, so the two must stay a pair.
EkDersKisisi Frm_EkdersHaftalikProgram::kisi(int r) const {
  const Sheet& s = SPR_PERSONEL->sheet();
  EkDersKisisi k;
  k.PersonelNo = qint32(s.text(r, kNo).toLongLong());
  k.CikisTarihi = GosterilenGunMetni(s.text(r, kCikis));
  k.GirisTarihi = GosterilenGunMetni(s.text(r, kGiris));
  k.AdSoyad = s.text(r, kAdSoyad);
  return k;
}

// Numbers of the ticked persons, in the order the list is sorted at the moment.
QList<qint32> Frm_EkdersHaftalikProgram::isaretliler() const {
  QList<qint32> l;
  const Sheet& s = SPR_PERSONEL->sheet();
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, kSec)) l << qint32(s.text(r, kNo).toLongLong());
  return l;
}

// Appends the refused and the passed-over persons to the summary. With both lists empty nothing is
// shown, not even the summary.
void Frm_EkdersHaftalikProgram::sonucuSoyle(const QString& ozet, const QStringList& reddedilenler,
                                            const QStringList& gecilenler) {
  QString metin = ozet;
  if (!reddedilenler.isEmpty()) metin += QStringLiteral("\n\nAktarılmayanlar:\n") + reddedilenler.join(u'\n');
  if (!gecilenler.isEmpty())
    metin += QStringLiteral("\n\nPersonel numaraları başka bir kullanıcının işlemiyle değiştiği için geçilenler:\n") +
             gecilenler.join(u'\n');
  // Done whole, the screen says nothing, as before.
  if (!reddedilenler.isEmpty() || !gecilenler.isEmpty()) mvx::ui::warning(metin, QStringLiteral("UYARI"), this);
}

// Fills the day grid for the active person and makes him gosterilen_, the one later stores write
// to. The hours read into kurulum_ stay there as the stored state that EkdersSatiriKaydet compares
// with.
void Frm_EkdersHaftalikProgram::PersonelProgramiGoster() {
  const int r = SPR_PERSONEL->activeRow();
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  Sheet& e = SPR_EK_DERSLER->sheet();
  gosterilen_ = r > 0 ? kisi(r).PersonelNo : 0;
  // A refusal belongs to the person shown before; kept, it would silence the message for the same
  // row and hours of the next one.
  reddedilen_.reset();
  SSTab_ADI_SOYADI->setTabText(0, r > 0 ? SPR_PERSONEL->sheet().text(r, kAdSoyad) : QString());
  komutlar_.calistir(QStringLiteral("PersonelProgramiGoster"), [&] {
    if (gosterilen_ > 0) HaftalikProgramiOku(durum().BordroDb, durum().AktifAy, gosterilen_, kurulum_);
    for (std::size_t i = 0; i < kurulum_.Turler.size(); ++i) {
      int toplam = 0;
      for (int g = 0; g < 7; ++g) {
        // With no person chosen nothing was read, and kurulum_ may still hold the hours of the
        // last one, so zeros are shown instead.
        const int saat = gosterilen_ > 0 ? kurulum_.Turler[i].HaftalikSaatler[std::size_t(g)] : 0;
        toplam += saat;
        e.setText(int(i) + 1, kPazartesi + g, haftalikBos(saat));
      }
      e.setText(int(i) + 1, kTopSaat, haftalikBos(toplam));
    }
  });
  // Without a person the day cells are locked, as there is no number to store hours under.
  e.setLocked(CellRange::columns(kPazartesi, kPazartesi + 6), gosterilen_ == 0);
  yukleniyor_ = y;
}

// Stores lesson row r for the person shown. True means the row is stored or there was nothing to
// store; false means the hours on screen were refused and differ from the stored ones.
bool Frm_EkdersHaftalikProgram::EkdersSatiriKaydet(int r) {
  Sheet& e = SPR_EK_DERSLER->sheet();
  // Grid row r belongs to Turler[r - 1], so row 1 is the first kind. This check must come before
  // any access to that vector.
  if (r < 1 || r > e.maxRows() || gosterilen_ == 0 || std::size_t(r) > kurulum_.Turler.size()) return true;
  std::array<int, 7> saatler{};
  int toplam = 0;
  for (int g = 0; g < 7; ++g) {
    saatler[std::size_t(g)] = e.text(r, kPazartesi + g).toInt();
    toplam += saatler[std::size_t(g)];
  }
  const std::array<int, 7>& kayitli = kurulum_.Turler[std::size_t(r - 1)].HaftalikSaatler;
  // Merely walking through the cells ends here, without a write or a question about the write
  // right.
  if (saatler == kayitli) return true;
  // Told once for the hours as they stand (leaving a cell and leaving the grid both store).
  if (reddedilen_ && reddedilen_->first == r && reddedilen_->second == saatler) return false;
  if (!davranis_->requireWriteRight()) return false;
  int haftalik = 0;
  const bool ok = komutlar_.calistir(QStringLiteral("EkdersSatiriKaydet"), [&] {
    haftalik = HaftalikSatirKaydet(durum().BordroDb, Numaralama::Kisinin(yukleme_, gosterilen_), durum().AktifAy,
                                   gosterilen_, kurulum_.Turler[std::size_t(r - 1)].Kodu, saatler);
    // Follows the write inside the same command, so a write that fails by exception leaves the old
    // hours as the basis and the row still counts as changed.
    kurulum_.Turler[std::size_t(r - 1)].HaftalikSaatler = saatler;
  }, Komut::HataDavranisi::Uyari);
  if (!ok) {
    // Remembers row and hours together: changing any day of the row makes it a new attempt that is
    // tried and reported again.
    reddedilen_.emplace(r, saatler);
    return false;
  }
  reddedilen_.reset();
  const bool y = yukleniyor_;
  yukleniyor_ = true;
  // For example 2 hours on Monday and 3 on Wednesday give 5 here; a row emptied of its hours gets
  // a blank total. Both grids are written under yukleniyor_, so their handlers do not answer.
  e.setText(r, kTopSaat, haftalikBos(toplam));
  Sheet& s = SPR_PERSONEL->sheet();
  // The person is looked up by number: the list may have been sorted, or another row may be active
  // by now.
  for (int pr = 1; pr <= s.maxRows(); ++pr)
    if (qint32(s.text(pr, kNo).toLongLong()) == gosterilen_) s.setText(pr, kHaftalik, haftalikBos(haftalik));
  yukleniyor_ = y;
  return true;
}

// Transfers the ticked persons' weekly hours to the days of the active month after up to two
// questions. The row being edited is stored first, because the calls below get the database and
// the persons, not the grid's cells.
void Frm_EkdersHaftalikProgram::CMD_AYLIK_PROGRAMA_AKTAR_Click() {
  EkdersSatiriKaydet(SPR_EK_DERSLER->activeRow());
  const QString bos = QStringLiteral("\n\n");
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("İŞARETLİ PERSONELLERİN") + bos + QStringLiteral("HAFTALIK EK DERS SAATLERİ") + bos +
              Module_Ortak::AyAdiGetir(durum().AktifAy) + QStringLiteral(" DÖNENEMİNDE Kİ GÜNLERE AKTARILACAKTIR.") +
              bos + QStringLiteral("BU DÖNENEMİNDE GİRİLEN SAATLER VARSA, DEĞİŞECEKTİR.") + QStringLiteral("\n\n\n\n") +
              QStringLiteral("DEVAM EDİLSİN Mİ?");
  soru.title = QStringLiteral("DİKKAT");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNoCancel;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  // The days belong to a calendar month, so for an active month above 12 nothing is transferred.
  if (!davranis_->requireWriteRight() || durum().AktifAy > 12) return;
  const Sheet& s = SPR_PERSONEL->sheet();
  std::vector<EkDersKisisi> kisiler;
  for (int r = 1; r <= s.maxRows(); ++r)
    if (s.isTicked(r, kSec)) kisiler.push_back(kisi(r));
  if (kisiler.empty()) return;
  // Hours beyond the weekly bound are transferred only when the officer says so, asked once
  // naming every such person; "Hayır" leaves their hours as they were, and names them.
  QHash<qint32, qint64> asanlar;
  if (!komutlar_.calistir(QStringLiteral("HaftalikSiniriAsanProgramlar"), [&] {
        asanlar = HaftalikSiniriAsanProgramlar(durum().BordroDb, durum().AktifAy, kurulum_, kisiler);
      }))
    return;
  // Stays empty unless the answer is Yes, and is passed on either way: with No the transfer still
  // runs, and persons within the bound are not held up by the others.
  QHash<qint32, qint64> onaylananlar;
  if (!asanlar.isEmpty()) {
    QStringList satirlar;
    // Goes through kisiler rather than the hash, which has no fixed order, so the names appear as
    // in the list.
    for (const EkDersKisisi& k : kisiler)
      if (asanlar.contains(k.PersonelNo)) satirlar << HaftalikSinirSatiri(k.AdSoyad, asanlar.value(k.PersonelNo));
    mvx::ui::MessageRequest sinir;
    sinir.text = HaftalikSinirSorusu(kurulum_, satirlar);
    sinir.title = QStringLiteral("UYARI");
    sinir.icon = mvx::ui::Icon::Question;
    sinir.buttons = mvx::ui::Buttons::YesNo;
    sinir.defaultAnswer = mvx::ui::Answer::No;
    if (mvx::ui::showMessage(sinir, this) == mvx::ui::Answer::Yes) onaylananlar = asanlar;
  }
  mvx::ui::BusyCursor bekle;
  HaftalikAktarimSonucu sonuc;
  if (!komutlar_.calistir(QStringLiteral("HaftalikProgramdanSaatleriOlustur"), [&] {
        sonuc = HaftalikProgramlariAktar(durum().BordroDb, yukleme_, durum().AktifAy, kurulum_, kisiler, onaylananlar);
      }, Komut::HataDavranisi::Uyari))
    return;
  sonucuSoyle(QStringLiteral("%1 personelin haftalık programı aylık programa aktarıldı.").arg(sonuc.aktarilan),
              sonuc.reddedilenler, sonuc.gecilenler);
}

// Cancels the weekly hours of the ticked persons after a confirmation, then reads the list again
// so that the totals and the programme shown below match the database.
void Frm_EkdersHaftalikProgram::CMD_EKDERS_IPTAL_ET_Click() {
  const QString bos = QStringLiteral("\n\n");
  mvx::ui::MessageRequest soru;
  soru.text = QStringLiteral("İŞARETLİ PERSONELLERİN") + bos + QStringLiteral("HAFTALIK EK DERS SAATLERİ") + bos +
              QStringLiteral("İPTAL EDİLECEKTİR.") + bos + QStringLiteral("DEVAM EDİLSİN Mİ?");
  soru.title = QStringLiteral("DİKKAT");
  soru.icon = mvx::ui::Icon::Question;
  soru.buttons = mvx::ui::Buttons::YesNoCancel;
  soru.defaultAnswer = mvx::ui::Answer::No;
  if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
  if (!davranis_->requireWriteRight()) return;
  IptalSonucu sonuc;
  {
    mvx::ui::BusyCursor bekle;
    if (!komutlar_.calistir(QStringLiteral("HaftalikSaatleriSil"), [&] {
          sonuc = HaftalikSaatleriIptalEt(durum().BordroDb, yukleme_, durum().AktifAy, isaretliler());
        }, Komut::HataDavranisi::Uyari))
      return;
    komutlar_.calistir(QStringLiteral("PERSONELLERI_GOSTER"), [this] { PERSONELLERI_GOSTER(); });
  }
  // Placed after the block so that the busy cursor is gone before a message waits for the user.
  // Only passed-over persons are a reason to speak; there is no refused list here.
  if (!sonuc.gecilenler.isEmpty()) sonucuSoyle(QStringLiteral("Haftalık saatler iptal edildi."), {}, sonuc.gecilenler);
}
