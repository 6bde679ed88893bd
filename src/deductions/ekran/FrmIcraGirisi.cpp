/*
 * Shows one person's garnishment and alimony files of a month in two editable grids, and lets the
 * user save, delete, print them or step to another person. IcraIzgarasi turns files into rows and
 * back; FrmIcraGirisi loads through Personel_Bilgileri_Getir, reads the rows with dosyalar() and
 * hands them to the Icra functions that store, delete or total them. A change in the garnishment
 * rows runs hesapla, whose signal makes the dialog rewrite its totals boxes. The shared state is
 * nolar_, which must stay in step with the rows, and saklanan_, the picture of the last load that
 * goes back with a save. Both tabs must be built before the first load, which fills widgets on
 * each of them.
 */
#include "deductions/ekran/FrmIcraGirisi.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Iban.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "deductions/ArIcraNafakaListeleri.h"
#include "personnel/KisiGezgini.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/NamedButton.h"

using mvx::grid::CellFormat;
using mvx::grid::CellRange;
using SabitIzgara::SayiBicimi;
namespace ui = mvx::ui;

namespace {

// Columns of the garnishment grid.
enum IcraSutunu {
  // Numbers are 1-based grid columns running from 1 to 15, and the heading texts, formats and
  // locks below rely on this order. The first five stand at the same places in both grids, which
  // is why shared code addresses them as plain 1 to 5.
  iSec = 1, iDaireKodu, iDaire, iDosyaNo, iKarsiSaymanlik, iToplam, iOran, iTaahhut, iTaksit, iKesilen, iBuAy, iKalan,
  iTR, iIban, iVergiNo
};
// Columns of the alimony grid.
enum NafakaSutunu { nSec = 1, nDaireKodu, nDaire, nDosyaNo, nKarsiSaymanlik, nTaahhut, nBuAy };

const SayiBicimi kTutar{2, 0, 999999999999.99, true, false};
const SayiBicimi kTaksit{0, 0, 9999, false, false};

// Makes an input box as a child of `sahip`, so Qt deletes it with that parent and the member
// pointers kept to it own nothing. T needs a constructor that takes the parent alone.
template <class T>
T* kutu(const QString& ad, QWidget* sahip) {
  auto* k = new T(sahip);
  k->setObjectName(ad);
  return k;
}

}  // namespace

// ---- IcraIzgarasi -----------------------------------------------------------------------------

IcraIzgarasi::IcraIzgarasi(const EkranHaklari& haklar, bool icra, QWidget* parent)
    : SabitIzgarasi(haklar, icra ? QStringLiteral("vaIcra") : QStringLiteral("vaNafaka"), 0, icra ? int(iVergiNo) : int(nBuAy),
                    parent),
      icra_(icra) {
  // One class serves both grids. The last enumerator went to the base as the column count, so a
  // new column must be added to the enum and to the heading list, format and fill code of its
  // branch.
  mvx::grid::Sheet& s = tablo();
  const QStringList ortak{QStringLiteral("Seç"), QStringLiteral("İcra Dairesi Kodu"), QStringLiteral("İcra Dairesi"),
                          QStringLiteral("İcra Dosya No"), QStringLiteral("Karşı Saymanlık No")};
  // Row 0 holds the headings and data rows start at 1. The five texts fill columns 1 to 5, which
  // both grids share.
  s.setTexts(0, 1, ortak);
  s.setFormat(CellRange::column(1), CellFormat::check());
  s.setFormat(CellRange::column(2), CellFormat::edit(10));
  s.setFormat(CellRange::column(3), CellFormat::edit(35));
  s.setFormat(CellRange::column(4), CellFormat::edit(30));
  s.setFormat(CellRange::column(5), CellFormat::edit(20));
  s.setColWidth(3, 22);
  if (icra_) {
    // Ten texts starting at column 6 reach exactly to column 15; one more or one fewer would shift
    // headings against their data.
    s.setTexts(0, iToplam,
               {QStringLiteral("Toplam Tutar"), QStringLiteral("Kesinti Oranı"), QStringLiteral("Aylık Kesilecek Tutar"),
                QStringLiteral("Taksit Sayısı"), QStringLiteral("Toplam Kesilen"), QStringLiteral("Bu Ay Kesilen"),
                QStringLiteral("Kalan"), QStringLiteral("TR"), QStringLiteral("İcra Dairesi İban No"),
                QStringLiteral("İcra Dairesi Vergi No")});
    for (int c : {int(iToplam), int(iTaahhut), int(iKesilen), int(iBuAy), int(iKalan)}) sayiSutunu(c, kTutar);
    sayiSutunu(iTaksit, kTaksit);
    // The ratio is kept as text such as "1/4", not as a number, so it gets a plain edit format and
    // is checked in hucreKabulEdildi.
    s.setFormat(CellRange::column(iOran), CellFormat::edit(9).aligned(Qt::AlignCenter));
    s.setFormat(CellRange::column(iTR), CellFormat::staticText());
    s.setFormat(CellRange::column(iIban), CellFormat::edit(Iban::kGirisUzunlugu));
    s.setFormat(CellRange::column(iVergiNo), CellFormat::edit(10));
    s.setColWidth(iIban, 28);
    // What the month's payments deducted and what remains are worked out, not typed.
    s.setLocked(CellRange::columns(iBuAy, iTR), true);
  } else {
    s.setTexts(0, nTaahhut, {QStringLiteral("Aylık Kesilecek Tutar"), QStringLiteral("Bu Ay Kesilen")});
    sayiSutunu(nTaahhut, kTutar);
    sayiSutunu(nBuAy, kTutar);
  }
  izgara().setEnterAction(mvx::grid::GridView::EnterAction::NextColThenRow);
  izgara().setVisibleRowsHint(8);
}

// Replaces all rows. The order matters: buAy_ is stored first because hesapla reads it, the rows
// come next, the worked-out cells after them, and the change state is reset last so that the
// computed values belong to the clean starting state.
void IcraIzgarasi::doldur(const QList<Icra::Dosya>& dosyalar, const Icra::Tutarlar& buAy) {
  buAy_ = buAy;
  mvx::grid::Sheet& s = tablo();
  mvx::grid::Sheet::UpdateBatch toplu(s);
  // Rows and nolar_ are emptied together, since row r finds its file number at index r - 1.
  s.setMaxRows(0);
  nolar_.clear();
  for (const Icra::Dosya& d : dosyalar) {
    const int r = s.appendRow();
    nolar_ << d.no;
    hucreYaz(r, 1, d.secili ? QStringLiteral("1") : QStringLiteral("0"));
    hucreYaz(r, 2, d.daireKodu);
    hucreYaz(r, 3, d.daire);
    hucreYaz(r, 4, d.dosyaNo);
    hucreYaz(r, 5, d.karsiSaymanlik);
    if (icra_) {
      // "Bu Ay Kesilen" and "Kalan" are not written in this branch: hesapla fills them once all
      // rows are present, because the slots are found from the whole list.
      hucreYaz(r, iToplam, d.toplamTutar);
      hucreYaz(r, iOran, Icra::OranMetni(d.oran));
      hucreYaz(r, iTaahhut, d.taahhut);
      // The instalment count passes through Para as the amounts do; dosyalar() reads it back by
      // taking the whole part.
      hucreYaz(r, iTaksit, Para(d.taksit));
      hucreYaz(r, iKesilen, d.toplamKesilen);
      hucreYaz(r, iTR, QStringLiteral("TR"));
      hucreYaz(r, iIban, Icra::IbanGirisMetni(d.iban));
      hucreYaz(r, iVergiNo, d.vergiNo);
    } else {
      hucreYaz(r, nTaahhut, d.taahhut);
      // An alimony row carries its own deduction of the month, so buAy_ plays no part in this
      // grid.
      hucreYaz(r, nBuAy, d.buAyKesilen);
    }
  }
  if (icra_) hesapla();
  degisiklikSifirla();
}

// Appends the row and its 0 in nolar_ together; the 0 marks a file that has no stored number yet.
// Totals are not worked out here, as an empty row adds nothing to them.
int IcraIzgarasi::satirEkle() {
  const int r = tablo().appendRow();
  nolar_ << 0;
  if (icra_) hucreYaz(r, iTR, QStringLiteral("TR"));
  saklananlariYenile();
  return r;
}

// The one way from the screen back to data: calculation, totals, save and print all read the rows
// through here. It returns one entry per row, blank rows included, so index i always belongs to
// row i + 1. "Kalan" is not read back because it is derived.
QList<Icra::Dosya> IcraIzgarasi::dosyalar() const {
  QList<Icra::Dosya> l;
  const mvx::grid::Sheet& s = tablo();
  for (int r = 1; r <= s.maxRows(); ++r) {
    Icra::Dosya d;
    d.no = dosyaNo(r);
    d.tip = icra_ ? Icra::kIcra : Icra::kNafaka;
    d.secili = s.isTicked(r, 1);
    d.daireKodu = s.text(r, 2).trimmed();
    d.daire = s.text(r, 3).trimmed();
    d.dosyaNo = s.text(r, 4).trimmed();
    d.karsiSaymanlik = s.text(r, 5).trimmed();
    if (icra_) {
      d.toplamTutar = hucreTutari(r, iToplam);
      // Text that cannot be read as a ratio, as in a new row, gives a default Oran instead of an
      // error; wrong typing is refused earlier, in hucreKabulEdildi.
      d.oran = Icra::OranCoz(s.text(r, iOran)).value_or(Icra::Oran{});
      d.taahhut = hucreTutari(r, iTaahhut);
      d.taksit = int(hucreTutari(r, iTaksit).wholePart());
      d.toplamKesilen = hucreTutari(r, iKesilen);
      d.buAyKesilen = hucreTutari(r, iBuAy);
      d.iban = Icra::IbanDuzelt(s.text(r, iIban));
      d.vergiNo = s.text(r, iVergiNo).trimmed();
    } else {
      d.taahhut = hucreTutari(r, nTaahhut);
      d.buAyKesilen = hucreTutari(r, nBuAy);
    }
    l << d;
  }
  return l;
}

// Returns one entry per row so that it lines up with dosyalar(). An empty cell means the row has
// no slot and gives nullopt, while a slot with a deduction of zero gives a real zero. For the
// alimony grid each entry is nullopt.
QList<std::optional<Para>> IcraIzgarasi::buAyKesilenler() const {
  QList<std::optional<Para>> l;
  for (int r = 1; r <= tablo().maxRows(); ++r) {
    if (!icra_ || tablo().text(r, iBuAy).trimmed().isEmpty())
      l << std::nullopt;
    else
      l << hucreTutari(r, iBuAy);
  }
  return l;
}

// Row numbers come out ascending and hold only until the next row is added or removed.
QList<int> IcraIzgarasi::isaretliSatirlar() const {
  QList<int> l;
  for (int r = 1; r <= tablo().maxRows(); ++r)
    if (tablo().isTicked(r, 1)) l << r;
  return l;
}

void IcraIzgarasi::satirlariSil(QList<int> satirlar) {
  // Rows are deleted from the bottom up so that the remaining numbers stay right. With rows 2 and
  // 4, deleting 4 first leaves 2 in place; deleting 2 first would turn the old row 4 into row 3.
  // The list was passed by value, so the caller's order is untouched.
  std::sort(satirlar.begin(), satirlar.end(), std::greater<int>());
  for (int r : satirlar) {
    // Numbers outside the grid are skipped. This also covers a number given twice if the row was
    // the last one.
    if (r < 1 || r > tablo().maxRows()) continue;
    tablo().deleteRows(r);
    // The file number must leave with its row, otherwise each row below would carry the number of
    // its neighbour and a later delete would hit the wrong stored file.
    nolar_.removeAt(r - 1);
  }
  // Slots are found from the whole list, so taking a row out can change those of the others and
  // with them their deductions.
  if (icra_) hesapla();
  saklananlariYenile();
}

// Reads all rows, lets Icra::Slotlar give each file its slot and writes the two derived cells of
// each row. It does nothing for the alimony grid, which therefore does not emit hesaplandi either.
void IcraIzgarasi::hesapla() {
  if (!icra_) return;
  const QList<Icra::Dosya> d = dosyalar();
  const QList<int> slotlar = Icra::Slotlar(d);
  for (int i = 0; i < d.size(); ++i) {
    const int r = i + 1;
    // Slots count from 1 and buAy_ from 0, so slot 2 reads buAy_[1]. A slot of 0 means the file
    // has none.
    const int slot = slotlar.at(i);
    const Para buAy = slot > 0 ? buAy_[size_t(slot - 1)] : Para();
    // Without a slot the cell is left empty rather than zero; buAyKesilenler() depends on that
    // difference.
    if (slot > 0)
      hucreYaz(r, iBuAy, buAy);
    else
      hucreYaz(r, iBuAy, QString());
    // What remains is the total less what was paid before and what this month deducted: 1000 with
    // 300 paid and 100 this month leaves 600. Without a slot the month counts as zero and 700
    // remains.
    hucreYaz(r, iKalan, d.at(i).toplamTutar - (buAy + d.at(i).toplamKesilen));
  }
  emit hesaplandi();
}

// Runs when a typed cell is about to be accepted; returning false refuses it. The ratio is checked
// first, so a refused entry is neither rewritten, nor counted as a change, nor used in a
// calculation.
bool IcraIzgarasi::hucreKabulEdildi(int sutun, int satir) {
  if (icra_ && sutun == iOran) {
    const std::optional<Icra::Oran> oran = Icra::OranCoz(tablo().text(satir, iOran));
    if (!oran) {
      ui::showMessage({Icra::kOranHatasi, QStringLiteral("Uyarı"), ui::Icon::Warning}, this);
      return false;
    }
    // The accepted ratio is written back in the uniform form of OranMetni, the same form doldur
    // uses.
    tablo().setText(satir, iOran, Icra::OranMetni(*oran));
  }
  // An IBAN is not refused here: it is tidied by IbanDuzelt and shown in entry form again.
  if (icra_ && sutun == iIban)
    tablo().setText(satir, iIban, Icra::IbanGirisMetni(Icra::IbanDuzelt(tablo().text(satir, iIban))));
  degisiklikVar();
  // Only the tick, the total and the amount already deducted lead to new slots or remainders.
  // Other columns, the monthly amount among them, count as a change but leave the derived cells as
  // they are.
  if (icra_ && (sutun == 1 || sutun == iToplam || sutun == iKesilen)) {
    hesapla();
    saklananlariYenile();
  }
  return true;
}

// ---- FrmIcraGirisi ----------------------------------------------------------------------------

FrmIcraGirisi::FrmIcraGirisi(const EkranHaklari& haklar, int personelNo, int ay, QObject* acan,
                             Personel::KisiGezgini* gezgin, QWidget* parent)
    : QDialog(parent), haklar_(haklar), personelNo_(personelNo), ay_(ay), acan_(acan), gezgin_(gezgin) {
  // The build order is fixed: tabs first, since they create the grids and boxes, then davranis_,
  // which tracks them, then the connections, and the first load last because it uses all of these.
  // Button handlers made inside the tabs use davranis_ only when clicked, so they may be connected
  // before it exists.
  setObjectName(QStringLiteral("FrmIcraGirisi"));
  setWindowTitle(genelmodule::FormCaption(kBaslik, ay_));

  sekmeler_ = new QTabWidget(this);
  sekmeler_->setObjectName(QStringLiteral("SSTab1"));
  sekmeler_->addTab(icraSekmesi(), QStringLiteral("İcra Bilgileri"));
  sekmeler_->addTab(nafakaSekmesi(), QStringLiteral(" Nafaka Bilgileri"));


  auto* yazdir = mvx::ui::namedButton(this, QStringLiteral("Yazdir"), QStringLiteral("&Liste Al"));
  Cmd_Previous_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Previous"), QStringLiteral("Ö&nceki Personel"));
  Cmd_Next_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Next"), QStringLiteral("S&onraki  Personel"));
  // The enforcement offices' list, kept beside the files that name them.
  auto* daireler =
      mvx::ui::namedButton(this, QStringLiteral("cmdIcraDaireleri"), QStringLiteral("İcra &Daireleri"));
  daireler->setEnabled(Ekranlar::Kayitli(kIcraDaireleri));
  auto* kaydet = mvx::ui::namedButton(this, QStringLiteral("CmdSave"), QStringLiteral("Ka&yıt"));
  auto* cikis = mvx::ui::namedButton(this, QStringLiteral("CmdExit"), QStringLiteral("Çı&kış"));
  auto* dugmeler = new QHBoxLayout;
  for (QPushButton* b : {yazdir, Cmd_Previous_, Cmd_Next_, daireler}) dugmeler->addWidget(b);
  dugmeler->addStretch(1);
  for (QPushButton* b : {kaydet, cikis}) dugmeler->addWidget(b);

  auto* ana = new QVBoxLayout(this);
  ana->addWidget(sekmeler_, 1);
  ana->addLayout(dugmeler);

  davranis_ = new ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->setSaveQuestion({ui::kSaveQuestionText, QStringLiteral("UYARI"), ui::Icon::Critical, ui::Buttons::YesNo,
                              ui::Answer::No});
  // The handler passes on Kaydet's result, so its return value also tells the behaviour object how
  // a save that it started has ended.
  davranis_->setSaveHandler([this] { return Kaydet(); });
  davranis_->setEscapeHandler([this] { close(); });
  // The calculator's boxes are left out on purpose of this list: typing in them is no edit of the
  // person's files. The casts give the list one element type.
  for (QWidget* w : {static_cast<QWidget*>(txtNafakaDaireKodu_), static_cast<QWidget*>(txtNafakaDairesi_),
                     static_cast<QWidget*>(txtNafakaDosyaNo_), static_cast<QWidget*>(txtNafakaKarsiSaymanlikNo_),
                     static_cast<QWidget*>(MaskNafakaTutari_), static_cast<QWidget*>(txtToplamOdenen_)})
    davranis_->trackChanges(w);
  for (IcraIzgarasi* iz : {vaIcra_, vaNafaka_}) {
    connect(iz, &SabitIzgara::SabitIzgarasi::changed, davranis_, &ui::FormBehavior::markChanged);
    connect(iz, &IcraIzgarasi::hesaplandi, this, &FrmIcraGirisi::toplamlariYaz);
    davranis_->setKeyMoves(&iz->izgara(), ui::KeyMoves::None);
  }
  // The alimony grid needs this extra link because hesapla returns at once for it and hesaplandi
  // never comes; its totals follow the general change signal instead.
  connect(vaNafaka_, &SabitIzgara::SabitIzgarasi::changed, this, &FrmIcraGirisi::toplamlariYaz);

  connect(yazdir, &QPushButton::clicked, this, &FrmIcraGirisi::ListeAl);
  connect(daireler, &QPushButton::clicked, this, &FrmIcraGirisi::IcraDaireleri);
  connect(Cmd_Previous_, &QPushButton::clicked, this, &FrmIcraGirisi::Onceki);
  connect(Cmd_Next_, &QPushButton::clicked, this, &FrmIcraGirisi::Sonraki);
  connect(kaydet, &QPushButton::clicked, this, [this] { Kaydet(); });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
  // Without a person list there is nowhere to step to, so both buttons stay grey for the life of
  // the dialog.
  Cmd_Previous_->setEnabled(gezgin_ != nullptr);
  Cmd_Next_->setEnabled(gezgin_ != nullptr);

  // First load, for the person and month given to the constructor. Grids, boxes and davranis_ must
  // all exist by now.
  Personel_Bilgileri_Getir();
  sekmeler_->setCurrentIndex(0);
  resize(1180, 640);
  davranis_->centerOverMainWindow();
}

// Builds the garnishment tab and sets vaIcra_ and the three status boxes as it goes. It also
// places the calculator frame, so the boxes toplamlariYaz writes are complete only after both tab
// builders have run.
QWidget* FrmIcraGirisi::icraSekmesi() {
  auto* sayfa = new QWidget(this);
  auto* d = new QVBoxLayout(sayfa);
  auto* baslik = new QLabel(QStringLiteral("İCRA BİLGİLERİ"), sayfa);
  baslik->setObjectName(QStringLiteral("lblIcraBilgileri"));
  QFont f = baslik->font();
  f.setBold(true);
  baslik->setFont(f);
  d->addWidget(baslik, 0, Qt::AlignHCenter);
  vaIcra_ = new IcraIzgarasi(haklar_, true, sayfa);
  d->addWidget(vaIcra_, 1);

  auto* satirDugmeleri = new QHBoxLayout;
  auto* ekle = mvx::ui::namedButton(sayfa, QStringLiteral("Command1"), QStringLiteral("+"));
  ekle->setToolTip(QStringLiteral("Satır Ekle"));
  auto* sil = mvx::ui::namedButton(sayfa, QStringLiteral("Command3"), QStringLiteral("Seçili İcra Bilgilerini Sil"));
  satirDugmeleri->addWidget(ekle);
  satirDugmeleri->addWidget(sil);
  satirDugmeleri->addStretch(1);
  d->addLayout(satirDugmeleri);
  connect(ekle, &QPushButton::clicked, this, [this] {
    // The right is tested at the click, before the row is added, so a user who may only read
    // cannot leave an empty row behind.
    if (!davranis_->requireWriteRight()) return;
    const int r = vaIcra_->satirEkle();
    // The cursor goes to column 2, the office code, since column 1 is the tick box.
    vaIcra_->izgara().setActiveCell(r, 2);
    vaIcra_->izgara().setFocus();
  });
  connect(sil, &QPushButton::clicked, this, [this] { SeciliDosyalariSil(true); });

  auto* alt = new QHBoxLayout;
  auto* aciklama = new QGroupBox(QStringLiteral("Açıklama"), sayfa);
  aciklama->setObjectName(QStringLiteral("fraAciklama"));
  auto* metin = new QLabel(kAciklama, aciklama);
  metin->setObjectName(QStringLiteral("lblAciklama"));
  metin->setWordWrap(true);
  (new QVBoxLayout(aciklama))->addWidget(metin);
  aciklama->setMinimumWidth(metin->fontMetrics().horizontalAdvance(QString(42, u'x')));
  alt->addWidget(aciklama, 1);

  auto* durumCercevesi = new QGroupBox(QStringLiteral("İcra Son Durumu"), sayfa);
  durumCercevesi->setObjectName(QStringLiteral("fraIcraSonDurumu"));
  auto* g = new QGridLayout(durumCercevesi);
  txtToplamOdenen_ = kutu<ui::AmountEdit>(QStringLiteral("txtToplamOdenen0"), durumCercevesi);
  txtBuAyKesilenMiktar_ = kutu<ui::AmountEdit>(QStringLiteral("txtBuAyKesilenMiktar0"), durumCercevesi);
  txtToplamMiktar0_ = kutu<ui::AmountEdit>(QStringLiteral("txtToplamMiktar0"), durumCercevesi);
  // Both boxes show worked-out sums; only the amount paid before can be typed.
  txtBuAyKesilenMiktar_->setReadOnly(true);
  txtToplamMiktar0_->setReadOnly(true);
  for (QLineEdit* k : {static_cast<QLineEdit*>(txtToplamOdenen_), static_cast<QLineEdit*>(txtBuAyKesilenMiktar_),
                       static_cast<QLineEdit*>(txtToplamMiktar0_)})
    ui::fitWidthToCharacters(k, 15);
  const std::pair<const char*, QWidget*> durumlar[] = {{" Daha Önce Ödenen", txtToplamOdenen_},
                                                      {" Bu Ay Ödenen", txtBuAyKesilenMiktar_},
                                                      {" Toplam Ödenen", txtToplamMiktar0_}};
  for (int i = 0; i < 3; ++i) {
    // The labels are plain char literals with Turkish letters, so they must be read as UTF-8.
    g->addWidget(new QLabel(QString::fromUtf8(durumlar[i].first), durumCercevesi), i, 0);
    g->addWidget(durumlar[i].second, i, 1);
  }
  // " Daha Önce Ödenen" typed: " Toplam Ödenen" follows it.
  connect(txtToplamOdenen_, &QLineEdit::textEdited, this, [this] {
    // An empty box counts as zero: 300 typed with 100 this month shows 400. Qt emits textEdited
    // for typing and not for setText. The typed figure lasts until toplamlariYaz next writes the
    // box from the grid rows.
    const Para once = txtToplamOdenen_->amount().value_or(Para());
    txtToplamMiktar0_->setAmount(once + txtBuAyKesilenMiktar_->amount().value_or(Para()));
  });
  alt->addWidget(durumCercevesi);
  alt->addWidget(hesapCercevesi());
  d->addLayout(alt);
  return sayfa;
}

// Builds the alimony tab: the grid, its row buttons and total, and below them the frame of the
// month row. Its members are read by toplamlariYaz and nafakaPaneliniGoster, so it must run before
// the first load.
QWidget* FrmIcraGirisi::nafakaSekmesi() {
  auto* sayfa = new QWidget(this);
  auto* d = new QVBoxLayout(sayfa);
  auto* baslik = new QLabel(QStringLiteral("NAFAKA BİLGİLERİ"), sayfa);
  baslik->setObjectName(QStringLiteral("lblNafakaBilgileri"));
  QFont f = baslik->font();
  f.setBold(true);
  baslik->setFont(f);
  d->addWidget(baslik, 0, Qt::AlignHCenter);
  vaNafaka_ = new IcraIzgarasi(haklar_, false, sayfa);
  d->addWidget(vaNafaka_, 1);
  auto* satirDugmeleri = new QHBoxLayout;
  auto* ekle = mvx::ui::namedButton(sayfa, QStringLiteral("Command2"), QStringLiteral("+"));
  ekle->setToolTip(QStringLiteral("Satır Ekle"));
  auto* sil = mvx::ui::namedButton(sayfa, QStringLiteral("Command4"), QStringLiteral("Seçili Nafaka Bilgilerini Sil"));
  satirDugmeleri->addWidget(ekle);
  satirDugmeleri->addWidget(sil);
  satirDugmeleri->addStretch(1);
  auto* durumCercevesi = new QGroupBox(QStringLiteral("Nafaka Son Durumu"), sayfa);
  durumCercevesi->setObjectName(QStringLiteral("fraNafakaSonDurumu"));
  auto* g = new QHBoxLayout(durumCercevesi);
  g->addWidget(new QLabel(QStringLiteral(" Toplam Ödenen"), durumCercevesi));
  txtToplamMiktar1_ = kutu<ui::AmountEdit>(QStringLiteral("txtToplamMiktar1"), durumCercevesi);
  txtToplamMiktar1_->setReadOnly(true);
  ui::fitWidthToCharacters(txtToplamMiktar1_, 15);
  g->addWidget(txtToplamMiktar1_);
  satirDugmeleri->addWidget(durumCercevesi);
  d->addLayout(satirDugmeleri);

  // The alimony frame of the person's month row, which the transfer notice prints: shown while
  // the person has an alimony file, loaded and saved with the files. Its monthly amount is the
  // sum of the files' monthly amounts, as the save stores it.
  nafakaPaneli_ = new QGroupBox(QStringLiteral("Nafaka Kesinti Bilgileri"), sayfa);
  nafakaPaneli_->setObjectName(QStringLiteral("fraNafakaKesintiBilgileri"));
  auto* np = new QGridLayout(nafakaPaneli_);
  txtNafakaDaireKodu_ = kutu<QLineEdit>(QStringLiteral("txtNafakaDaireKodu"), nafakaPaneli_);
  txtNafakaDairesi_ = kutu<QLineEdit>(QStringLiteral("txtNafakaDairesi"), nafakaPaneli_);
  txtNafakaDosyaNo_ = kutu<QLineEdit>(QStringLiteral("txtNafakaDosyaNo"), nafakaPaneli_);
  txtNafakaKarsiSaymanlikNo_ = kutu<QLineEdit>(QStringLiteral("txtNafakaKarsiSaymanlikNo"), nafakaPaneli_);
  MaskNafakaTutari_ = kutu<ui::AmountEdit>(QStringLiteral("MaskNafakaTutari"), nafakaPaneli_);
  // Read-only because toplamlariYaz writes the sum of the alimony rows here; without focus it is
  // also skipped by the Tab key.
  MaskNafakaTutari_->setReadOnly(true);
  MaskNafakaTutari_->setFocusPolicy(Qt::NoFocus);
  {
    QPalette p = MaskNafakaTutari_->palette();  // shown, not typed into
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    MaskNafakaTutari_->setPalette(p);
  }
  MaskNafakaTutari_->setToolTip(QStringLiteral("Nafaka dosyalarının aylık kesilecek tutarlarının toplamı"));
  // The lengths of the columns that keep them.
  txtNafakaDaireKodu_->setMaxLength(10);
  txtNafakaDairesi_->setMaxLength(35);
  txtNafakaDosyaNo_->setMaxLength(30);
  txtNafakaKarsiSaymanlikNo_->setMaxLength(20);
  const std::pair<const char*, QWidget*> nafakaKutulari[] = {
      {" İcra Daire Kodu", txtNafakaDaireKodu_}, {" İcra Dairesi", txtNafakaDairesi_},
      {" İcra Dosya No", txtNafakaDosyaNo_}, {" Karşı Saymanlık No", txtNafakaKarsiSaymanlikNo_},
      {" Kesilecek Aylık Tutar", MaskNafakaTutari_}};
  // Three label and box pairs per line: pair 4 lands in row 1 with its label in column 2 and its
  // box in column 3.
  for (int i = 0; i < 5; ++i) {
    np->addWidget(new QLabel(QString::fromUtf8(nafakaKutulari[i].first), nafakaPaneli_), i / 3, 2 * (i % 3));
    np->addWidget(nafakaKutulari[i].second, i / 3, 2 * (i % 3) + 1);
  }
  d->addWidget(nafakaPaneli_);
  // Hidden until nafakaPaneliniGoster finds a row or a filled box.
  nafakaPaneli_->hide();

  connect(ekle, &QPushButton::clicked, this, [this] {
    if (!davranis_->requireWriteRight()) return;
    const int r = vaNafaka_->satirEkle();
    // The new row alone is enough to bring the frame up, so its boxes can be filled before the
    // first save.
    nafakaPaneliniGoster();
    vaNafaka_->izgara().setActiveCell(r, 2);
    vaNafaka_->izgara().setFocus();
  });
  connect(sil, &QPushButton::clicked, this, [this] { SeciliDosyalariSil(false); });
  return sayfa;
}

// Builds the calculator frame. toplamlariYaz fills the total box from the garnishment rows; the
// other four boxes hold only what is typed or worked out here, and Kaydet reads none of the five.
QWidget* FrmIcraGirisi::hesapCercevesi() {
  auto* c = new QGroupBox(QStringLiteral("İcra Kesinti Bilgileri"), this);
  c->setObjectName(QStringLiteral("fraIcraKesintiBilgileri"));
  auto* g = new QGridLayout(c);
  txtToplamIcraTutari_ = kutu<ui::AmountEdit>(QStringLiteral("txtToplamIcraTutari"), c);
  txtKesilecekOran1_ = kutu<ui::IntegerEdit>(QStringLiteral("txtKesilecekOran1"), c);
  txtKesilecekOran2_ = kutu<ui::IntegerEdit>(QStringLiteral("txtKesilecekOran2"), c);
  txtTaksitSayisi_ = kutu<ui::IntegerEdit>(QStringLiteral("txtTaksitSayisi"), c);
  txtKesilecekAylikTutar_ = kutu<ui::AmountEdit>(QStringLiteral("txtKesilecekAylikTutar"), c);
  for (ui::IntegerEdit* o : {txtKesilecekOran1_, txtKesilecekOran2_}) {
    o->setRange(0, 99);
    ui::fitWidthToCharacters(o, 3);
    // The largest width is set to the smallest so that the two halves of the ratio do not stretch
    // with the layout.
    o->setMaximumWidth(o->minimumWidth());
  }
  for (QLineEdit* k : {static_cast<QLineEdit*>(txtToplamIcraTutari_), static_cast<QLineEdit*>(txtKesilecekAylikTutar_)})
    ui::fitWidthToCharacters(k, 15);
  txtTaksitSayisi_->setRange(0, 9999);
  g->addWidget(new QLabel(QStringLiteral(" Toplam İcra Tutarı"), c), 0, 0);
  g->addWidget(txtToplamIcraTutari_, 0, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral(" Maaştan Kesilecek Oran"), c), 1, 0);
  g->addWidget(txtKesilecekOran1_, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("/"), c), 1, 2);
  g->addWidget(txtKesilecekOran2_, 1, 3);
  g->addWidget(new QLabel(QStringLiteral(" Taksit Sayısı"), c), 2, 0);
  g->addWidget(txtTaksitSayisi_, 2, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral(" Kesilecek Aylık Tutar"), c), 3, 0);
  g->addWidget(txtKesilecekAylikTutar_, 3, 1, 1, 3);
  // Connected last, as the handlers need all five boxes.
  hesaplayiciyiBagla();
  return c;
}

// Ties the calculator's boxes together through textEdited, which Qt emits for typing but not for
// setText. That keeps the two directions, amount to instalments and instalments to amount, from
// starting each other in a loop.
void FrmIcraGirisi::hesaplayiciyiBagla() {
  // The total or the monthly amount changed: the instalments follow.
  auto taksit = [this] {
    // Empty boxes count as zero, so the count is worked out on each keystroke, even while only one
    // of the two amounts is there.
    const int n = Icra::TaksitSayisi(txtToplamIcraTutari_->amount().value_or(Para()),
                                     txtKesilecekAylikTutar_->amount().value_or(Para()));
    txtTaksitSayisi_->setIntValue(n);
  };
  connect(txtToplamIcraTutari_, &QLineEdit::textEdited, this, taksit);
  connect(txtKesilecekAylikTutar_, &QLineEdit::textEdited, this, taksit);
  // The instalments typed: the monthly amount, when none is given yet.
  connect(txtTaksitSayisi_, &QLineEdit::textEdited, this, [this] {
    const Para aylik = txtKesilecekAylikTutar_->amount().value_or(Para());
    // A monthly amount already present wins and is not overwritten by typing a count; clear it
    // first to have it worked out.
    if (!aylik.isZero()) return;
    const Para a = Icra::AylikTutar(txtToplamIcraTutari_->amount().value_or(Para()),
                                    int(txtTaksitSayisi_->intValue().value_or(0)));
    // A zero result is not written, so the box stays empty instead of showing 0.
    if (!a.isZero()) txtKesilecekAylikTutar_->setAmount(a);
  });
  // A ratio typed: the instalments and the monthly amount do not apply.
  auto oran = [this] {
    // One half above zero is enough: the 1 of "1/4" already greys the two boxes, and they open
    // again when both halves are empty or zero. Their contents are kept meanwhile.
    const bool var = txtKesilecekOran1_->intValue().value_or(0) > 0 || txtKesilecekOran2_->intValue().value_or(0) > 0;
    txtTaksitSayisi_->setEnabled(!var);
    txtKesilecekAylikTutar_->setEnabled(!var);
  };
  connect(txtKesilecekOran1_, &QLineEdit::textEdited, this, oran);
  connect(txtKesilecekOran2_, &QLineEdit::textEdited, this, oran);
}

// Reads the person's files for ay_ and refills the whole screen, dropping what was typed. It
// serves the first load, stepping to another person and the refresh after a save, so callers must
// settle unsaved edits before calling it.
void FrmIcraGirisi::Personel_Bilgileri_Getir() {
  ui::FormBehavior::LoadingGuard yukleniyor(*davranis_);
  setWindowTitle(genelmodule::FormCaption(kBaslik, ay_));
  Icra::KisiBilgileri b;
  Komut::Calistir(QStringLiteral("frmIcraGirisi:Personel_Bilgileri_Getir"),
                  [&] { b = Icra::KisiBilgileriniOku(durum().BordroDb, personelNo_, ay_); },
                  Komut::HataDavranisi::DevamEdilebilir, this);
  // Kept until the next load: Kaydet gives it to Icra::Kaydet along with the new rows, and the
  // delete needs its `kisi`.
  saklanan_ = b.saklanan;
  vaIcra_->doldur(b.icra, b.buAy);
  vaNafaka_->doldur(b.nafaka, b.buAy);
  adSoyad_ = b.adSoyad;
  tcKimlikNo_ = b.tcKimlikNo;
  txtNafakaDaireKodu_->setText(b.nafakaBilgisi.daireKodu);
  txtNafakaDairesi_->setText(b.nafakaBilgisi.daire);
  txtNafakaDosyaNo_->setText(b.nafakaBilgisi.dosyaNo);
  txtNafakaKarsiSaymanlikNo_->setText(b.nafakaBilgisi.karsiSaymanlik);
  if (b.nafakaBilgisi.tutar.isZero())
    MaskNafakaTutari_->clearValue();
  else
    MaskNafakaTutari_->setAmount(b.nafakaBilgisi.tutar);
  // Both calls read the widgets just filled: the first the rows of both grids, the second the
  // alimony row count and the four text boxes. They must stay below the fill.
  toplamlariYaz();
  nafakaPaneliniGoster();
  // Comes last so that nothing written above leaves the dialog marked as changed.
  davranis_->setChanged(false);
}

void FrmIcraGirisi::nafakaPaneliniGoster() {
  // An alimony file shown in the grid, or a frame stored before: the panel is there to type into.
  const bool nafakaVar = vaNafaka_->izgara().sheet().maxRows() > 0;
  // Blanks alone do not count as filled, and the amount box is not asked since it only mirrors the
  // rows.
  const bool cerceveDolu = !(txtNafakaDaireKodu_->text().trimmed().isEmpty() && txtNafakaDairesi_->text().trimmed().isEmpty() &&
                             txtNafakaDosyaNo_->text().trimmed().isEmpty() &&
                             txtNafakaKarsiSaymanlikNo_->text().trimmed().isEmpty());
  nafakaPaneli_->setVisible(nafakaVar || cerceveDolu);
}

// Rewrites each sum box from the current rows, so it must run after any change to them, unsaved
// edits included. It writes only boxes, no cells, and so cannot set off another grid calculation.
void FrmIcraGirisi::toplamlariYaz() {
  const Icra::SonDurum s = Icra::SonDurumBul(vaIcra_->dosyalar(), vaIcra_->buAyKesilenler(), vaNafaka_->dosyalar());
  // Some of the boxes written below are tracked for changes, so the guard is held while the
  // program itself sets them.
  ui::FormBehavior::LoadingGuard hesap(*davranis_);
  txtToplamOdenen_->setAmount(s.dahaOnce);
  txtBuAyKesilenMiktar_->setAmount(s.buAy);
  txtToplamMiktar0_->setAmount(s.toplam);
  txtToplamMiktar1_->setAmount(s.nafaka);
  // "Toplam İcra Tutarı" shows what the save stores as the person's garnishment total: the sum of
  // the garnishment files' totals (empty when there is none).
  const Para icraToplami = Icra::ToplamlariBul(vaIcra_->dosyalar(), {}).icraToplam;
  // Zero is shown as an empty box, also when there are files but their totals add up to zero.
  if (icraToplami.isZero())
    txtToplamIcraTutari_->clearValue();
  else
    txtToplamIcraTutari_->setAmount(icraToplami);
  // The panel's monthly amount is what the save stores: the sum of the alimony files' amounts.
  const Para aylik = Icra::ToplamlariBul({}, vaNafaka_->dosyalar()).nafaka;
  if (aylik.isZero())
    MaskNafakaTutari_->clearValue();
  else
    MaskNafakaTutari_->setAmount(aylik);
}

// Stores both grids with one call and ends in one of four ways: refused or failed, person's month
// row gone, other user's files kept, or saved. The first two return false and the last two true,
// so true does not by itself mean that something was written.
bool FrmIcraGirisi::Kaydet() {
  if (!davranis_->requireWriteRight()) return false;
  if (personelNo_ <= 0) {
    ui::info(QStringLiteral("İcra bilgilerinin kaydedileceği personel seçilmemiş."), {}, this);
    return false;
  }
  // The amount is left at its default because the save stores the sum of the alimony files instead
  // of a typed figure.
  Icra::NafakaBilgisi n{txtNafakaDaireKodu_->text(), txtNafakaDairesi_->text(), txtNafakaDosyaNo_->text(),
                        txtNafakaKarsiSaymanlikNo_->text(), {}};
  // Declared outside the lambda, which fills it by reference, so the outcome can be examined after
  // the call.
  Icra::KayitSonucu sonuc;
  if (!Komut::Calistir(QStringLiteral("frmIcraGirisi:CmdSave_Click"), [&] {
        sonuc = Icra::Kaydet(durum().BordroDb, personelNo_, ay_, vaIcra_->dosyalar(), vaNafaka_->dosyalar(), n, saklanan_,
                             Cakisma::EkranSorusu(this));
      }, Komut::HataDavranisi::DevamEdilebilir, this))
    return false;
  if (sonuc.satirYok) {
    // Nothing was written: the person's row of the month is gone. What was typed stays unless
    // the person's files are read anew.
    const QString okunacak = QStringLiteral("İcra bilgileri");
    // With the stored person known from the load, the question can look that person up in the
    // database; otherwise it has just the name and the month to go by.
    const bool yeniden = saklanan_.kisi
                             ? Cakisma::SatirYokSorusu(this, durum().BordroDb, *saklanan_.kisi, okunacak, adSoyad_)
                             : Cakisma::SatirYokSorusu(this, adSoyad_, ay_, okunacak);
    if (yeniden) Personel_Bilgileri_Getir();
    return false;
  }
  if (!sonuc.kaydedildi) {
    // The other user's files stand: they are shown as stored now.
    Personel_Bilgileri_Getir();
    // Returns true though nothing of this screen was written: the rows now match the stored ones
    // and no edit is pending.
    return true;
  }
  // `t` refers into the local `sonuc`, so the reload below does not disturb it. The opener is a
  // QPointer and turns null if it was destroyed; it is asked by method signature, so one without
  // this method is passed over. Name and argument types must match that text exactly.
  const Icra::Toplamlar& t = sonuc.toplamlar;
  // The opener shows the new sums.
  if (acan_ && acan_->metaObject()->indexOfMethod("IcraDegerleriniAl(double,double,double,double)") >= 0)
    QMetaObject::invokeMethod(acan_, "IcraDegerleriniAl", Q_ARG(double, t.nafaka.toDouble()),
                              Q_ARG(double, t.icraTaahhut.toDouble()), Q_ARG(double, t.icraToplam.toDouble()),
                              Q_ARG(double, t.icraOdenen.toDouble()));
  // Sent before the reload, so a listener that looks at the grids still sees the rows as they were
  // typed.
  emit kaydedildi(t);
  // The files as stored: numbered anew, the rows with nothing typed gone.
  Personel_Bilgileri_Getir();
  // The two counts are taken after the reload and so show stored files, without the blank rows. If
  // the name is blank, the person's number stands in for it.
  Cakisma::KayitNotuGoster(this, windowTitle(),
                           QStringLiteral("%1 personelinin icra ve nafaka bilgileri kaydedildi: %2 icra, %3 nafaka "
                                          "dosyası.")
                               .arg(adSoyad_.trimmed().isEmpty() ? QString::number(personelNo_) : adSoyad_.simplified())
                               .arg(vaIcra_->dosyalar().size())
                               .arg(vaNafaka_->dosyalar().size()),
                           {});
  return true;
}

// Deletes the ticked rows of one grid, first in the database and then on the screen. This takes
// effect at once and does not wait for a save.
void FrmIcraGirisi::SeciliDosyalariSil(bool icra) {
  if (!davranis_->requireWriteRight()) return;
  IcraIzgarasi* iz = icra ? vaIcra_ : vaNafaka_;
  const QList<int> satirlar = iz->isaretliSatirlar();
  // With nothing ticked it ends without a question.
  if (satirlar.isEmpty()) return;
  const QString soru = icra ? QStringLiteral("Dikkat! Seçili icra kayıtları silinecek. Emin misiniz?")
                            : QStringLiteral("Dikkat! Seçili nafaka kayıtları silinecek. Emin misiniz?");
  if (ui::showMessage({soru, QString(), ui::Icon::Question, ui::Buttons::YesNo, ui::Answer::No}, this) != ui::Answer::Yes)
    return;
  // Only rows with a stored number go to the database. With ticked rows numbered 17 and 0, file 17
  // is deleted there and both rows leave the grid. If none has a number, the database is not
  // touched.
  QList<int> nolar;
  for (int r : satirlar)
    if (iz->dosyaNo(r) > 0) nolar << iz->dosyaNo(r);
  // If the database delete fails, the method ends before the grid or saklanan_ is altered, so
  // screen and stored files still agree.
  if (!nolar.isEmpty() &&
      !Komut::Calistir(QStringLiteral("frmIcraGirisi:Sil"), [&] { Icra::Sil(durum().BordroDb, saklanan_.kisi, personelNo_, ay_, nolar); },
                       Komut::HataDavranisi::DevamEdilebilir, this))
    return;
  // The files this screen deleted are no other user's change.
  saklanan_.dosyalar.removeIf([&](const Icra::Dosya& d) { return nolar.contains(d.no); });
  // Taken before the rows go, because removing them recalculates the grid and could alter the
  // mark. The delete is already stored and is no edit of its own.
  const bool degisikti = davranis_->isChanged();
  {
    ui::FormBehavior::LoadingGuard siliniyor(*davranis_);
    iz->satirlariSil(satirlar);
  }
  davranis_->setChanged(degisikti);  // the other rows' edits stay pending
  toplamlariYaz();
  // The frame disappears when the last alimony row has gone and its four text boxes are blank.
  nafakaPaneliniGoster();
}

// Prints what the grids show at the moment, unsaved edits included, since the rows are read from
// the screen and not from the database.
void FrmIcraGirisi::ListeAl() {
  mvx::grid::Sheet bilgi;
  Icra::KisiselListeHazirla(vaIcra_->dosyalar(), vaIcra_->buAyKesilenler(), vaNafaka_->dosyalar(), bilgi);
  // No rows to print: it ends quietly without opening the viewer.
  if (bilgi.maxRows() == 0) return;
  Komut::Calistir(QStringLiteral("frmIcraGirisi:Yazdir_Click"), [&] {
    // The list name selects the approval texts. The name that came with this screen's rights goes
    // first, and the program-wide one is used when that is empty.
    const QString liste = haklar_.acilanFormAdi.isEmpty() ? durum().AcilanFormAdi : haklar_.acilanFormAdi;
    const mvx::liste::OnayMetinleri onaylar =
        mvx::liste::ListeBilgisi::onaylariYukle(durum().SabitDb, durum().BordroDb, liste, ay_);
    ArIcraNafakaListesiKisisel r(durum().donem, bilgi, onaylar, adSoyad_, tcKimlikNo_);
    rpt::ReportViewer::exec(r, this);
  }, Komut::HataDavranisi::Uyari, this);
}

// Asks about unsaved edits; false means the user stays, and the caller must then leave everything
// as it is.
bool FrmIcraGirisi::gec() { return davranis_->confirmLeave(); }

void FrmIcraGirisi::Onceki() {
  // The question comes before the list moves. Moved first, the list would stand on another person
  // while this screen still showed the old one after a refusal.
  if (!gezgin_ || !gec()) return;
  // At the start of the list there is no move, and the screen keeps its person and rows.
  if (!gezgin_->onceki()) return;
  // Read only after the move, as siraNo() gives the person the list now stands on; the reload then
  // works from personelNo_.
  personelNo_ = gezgin_->siraNo();
  Personel_Bilgileri_Getir();
}

// Mirror of Onceki with the same order: question, move, number, reload. The month stays the same.
void FrmIcraGirisi::Sonraki() {
  if (!gezgin_ || !gec()) return;
  if (!gezgin_->sonraki()) return;
  personelNo_ = gezgin_->siraNo();
  Personel_Bilgileri_Getir();
}

void FrmIcraGirisi::IcraDaireleri() {
  // A copy is altered, so this screen's own rights keep their form name, which ListeAl uses.
  EkranHaklari h = haklar_;
  h.acilanFormAdi = kIcraDaireleri;
  // The list opens over this screen with its rights; what it sets program-wide is put back after.
  Durum& d = durum();
  // `d` is a reference to the program-wide state, so the values must be copied out before the
  // other screen opens.
  const QString acilan = d.AcilanFormAdi;
  const bool giris = d.AktifGirisHakki, yazma = d.AktifYazmaHakki;
  Komut::Calistir(objectName() + QStringLiteral(":IcraDaireleri"),
                  [&] { Kabuk::EkranAc(kIcraDaireleri, {}, h, true, this); }, Komut::HataDavranisi::Uyari, this);
  // Put back whatever the result of the call, so a failure to open the list does not leave another
  // screen's name and rights in force.
  d.AcilanFormAdi = acilan;
  d.AktifGirisHakki = giris;
  d.AktifYazmaHakki = yazma;
}
