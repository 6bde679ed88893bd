/*
 * Shows one person's stored result of a month next to his personnel fields, and lets the user
 * correct, recalculate, print or move to another month or person. AyiGoster finds the person again
 * by his identity, and ayinVerileriniGoster then loads constants, captions, result row and fields.
 * While yukleniyor_ is set, the change signals of the boxes neither count as edits nor recompute
 * totals. Edits set tutarDegisti_ or alanDegisti_, and both save commands end in alanlariKaydet.
 * Editing is open in the month of calculation, hesapAyi_, while other months are shown locked.
 */
#include "runs/ekran/Form_Per_Maas_Ayrinti.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <functional>

#include "common/durum/Durum.h"
#include "common/Hata.h"
#include "common/Metinler.h"
#include "common/NumaraKusagi.h"
#include "common/Okuyucular.h"
#include "common/Oran.h"
#include "common/ekran/CakismaSorusu.h"
#include "common/ekran/Komut.h"
#include "engine/KodListeleri.h"
#include "personnel/PersonelKaydi.h"
#include "personnel/MotorServisleri.h"
#include "personnel/PersonelBildirimi.h"
#include "platform/message/MessageService.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/MaskedDateEdit.h"
#include "platform/ui/NumberEdit.h"
#include "platform/ui/WindowPlacement.h"
#include "runs/MaasHesabi.h"
#include "runs/SonucPersonelAlanlari.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"
#include "platform/ui/NamedButton.h"

using namespace HesapSonuclari;
using mvx::ui::NumberEdit;

namespace {

const QString kRutin = QStringLiteral("Form_Per_Maas_Ayrinti");
const QString kAciklama = QStringLiteral("Açıklama :");
const QString kSadeceHesapAyi = QStringLiteral("Sadece hesaplamanın yapıldığı ayda değişiklik yapabilirsiniz !");
const QString kSadeceAktifAy = QStringLiteral("Sadece Aktif Ay'da değişiklik yaptırabilirsiniz !");
const QString kDuzeltmeVar = QStringLiteral("Bu hesap sonucunda elle yapılmış düzeltmeler var.");
// Typed amounts are stored as typed: the screen computes no tax, stamp duty or premium of them.
const QString kElleDuzeltmeNotu = QStringLiteral(
    "Elle girilen tutarların gelir vergisi, damga vergisi, prim ve matrahları bu ekranda hesaplanmaz: bir tutarı "
    "değiştirdiğinizde ilgili kesinti kutularını da kendiniz düzeltiniz ya da \"Hesapla (F4)\" ile yeniden "
    "hesaplatınız. İtalik ve gri başlıklı satırlar toplamlara girmez, bilgi için gösterilir.");
const QString kToplamDisi = QStringLiteral("Bu tutar Gelirler / Kesintiler toplamına ve net ele geçene girmez.");

// Makes an amount box that also accepts negative amounts. alanKontrolu narrows the range to zero
// and above for personnel fields and asks for 0 decimals where the field is a count.
NumberEdit* tutarKutusu(QWidget* sahip, const QString& ad, int ondalik = 2) {
  auto* k = new NumberEdit(sahip);
  k->setObjectName(ad);
  k->setDecimals(ondalik);
  k->setRange(-999999999999.99, 999999999999.99);
  k->setAlignment(Qt::AlignRight);
  mvx::ui::fitWidthToCharacters(k, 13);
  return k;
}

QLabel* etiket(QWidget* sahip, const QString& ad, const QString& metin = {}) {
  auto* l = new QLabel(metin, sahip);
  l->setObjectName(ad);
  return l;
}

Para kutu(const QLineEdit* k) { return KutuDegeri(k->text()); }

// A box holds the amount as the boxes show it; nothing for Null.
void yaz(NumberEdit* k, const QVariant& deger) {
  if (mvx::common::bosMu(deger)) {
    k->clear();
    return;
  }
  k->setAmount(MGenel::NullToCurrency(deger));
}

QString tutarMetni(const Para& p) { return p.toRegionalText(2, true); }

}  // namespace

// The opener's period is optional, and donem() falls back to the working period without it.
// baskaKurum_ is set when the given period differs from the working one in institution number or
// payroll file, and it later closes the way to the other screens. A hesapAyi of 0 or less is
// replaced by the month of the period.
Form_Per_Maas_Ayrinti::Form_Per_Maas_Ayrinti(const EkranHaklari& haklar, const Istek& istek, QWidget* parent)
    : QDialog(parent),
      haklar_(haklar),
      donem_(istek.donem),
      baskaKurum_(istek.donem && (istek.donem->KurumNo != durum().AktifKurumNo ||
                                  istek.donem->BordroDb.filePath() != durum().BordroDb.filePath())),
      perNo_(istek.perNo),
      kisi_{istek.perNo, 0, {}, {}, {}},  // the opener's number: its holder at the first reading
      perAdiSoyadi_(istek.perAdiSoyadi),
      formAdi_(istek.formAdi),
      hesapAyi_(istek.hesapAyi > 0 ? istek.hesapAyi : donem().Ay),
      ayGun_(istek.ayGun),
      farkGun_(istek.farkGun),
      agiGvKontroluYapma_(istek.agiGvKontroluYapma),
      gezgin_(istek.gezgin) {
  setObjectName(kFormAdi);
  // Must run before anything below, since it creates the boxes and captions that are hidden and
  // filled next.
  arayuzKur();

  QString baslik = kBaslik;
  if (KistelEkrani(formAdi_))
    baslik = QStringLiteral("HESAPLAMA ve BİLGİ KONTROLÜ / KISTEL MAAŞ HESABI");
  else if (FarkEkrani(formAdi_))
    baslik = QStringLiteral("FARK MAAŞ HESABI");
  setWindowTitle(genelmodule::FormCaption(baslik));
  // Row 23 of the earnings (the state's compensation share) is no amount of a difference month;
  // the privatisation deduction is never shown.
  const bool farkAyi = FarkEkrani(formAdi_) || (!KistelEkrani(formAdi_) && hesapAyi_ > 12);
  // A month above 12, such as 13, counts as a difference month even when the opener is not the
  // difference screen. On the partial-month screen the month number is not looked at. The boxes
  // are hidden, not removed, so loops over Text1_ and Text2_ still cover them.
  Text1_[kTazminatDevletSatiri]->setVisible(!farkAyi);
  Lbl_Tazminatlar_[kTazminatDevletSatiri]->setVisible(!farkAyi);
  Text2_[kOzellestirmeSatiri]->setVisible(false);
  Lbl_Kesintiler_[kOzellestirmeSatiri]->setVisible(false);

  GorunumSec(Gorunum::MaasBilgileri);
  HesapAyiniGoster();
}

Form_Per_Maas_Ayrinti::~Form_Per_Maas_Ayrinti() = default;

// ---- layout -------------------------------------------------------------------------------------

void Form_Per_Maas_Ayrinti::arayuzKur() {
  // The order of building matters. The four frames create the detail buttons and most of the field
  // controls, panelleriKur then connects them, and the enabling of buttons at the end needs both.
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  LblPerAdiSoyadi_ = etiket(this, QStringLiteral("LblPerAdiSoyadi"));
  QFont kalin = LblPerAdiSoyadi_->font();
  kalin.setBold(true);
  LblPerAdiSoyadi_->setFont(kalin);
  Lbl_Ay_ = etiket(this, QStringLiteral("Lbl_Ay"));
  Lbl_Ay_->setFont(kalin);
  lblDuzeltme_ = etiket(this, QStringLiteral("lblDuzeltme"), kDuzeltmeVar);
  {
    QPalette p = lblDuzeltme_->palette();
    p.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblDuzeltme_->setPalette(p);
  }
  lblDuzeltme_->hide();
  ust->addWidget(LblPerAdiSoyadi_);
  ust->addStretch(1);
  ust->addWidget(lblDuzeltme_);
  ust->addSpacing(20);
  ust->addWidget(Lbl_Ay_);
  ana->addLayout(ust);

  // The four frames: the left cell shows the earnings results or the personnel deductions, the
  // right cell the deductions results or the personnel earnings.
  auto* govde = new QWidget;
  auto* izgara = new QGridLayout(govde);
  izgara->setContentsMargins(0, 0, 0, 0);
  fraGelirSonuc_ = static_cast<QGroupBox*>(sonucCercevesiKur(true));
  fraKesintiSonuc_ = static_cast<QGroupBox*>(sonucCercevesiKur(false));
  fraPersonelGelir_ = static_cast<QGroupBox*>(personelCercevesiKur(true));
  fraPersonelKesinti_ = static_cast<QGroupBox*>(personelCercevesiKur(false));
  // Two frames share each of the two cells. GorunumSec shows one frame per cell, so they do not
  // cover one another.
  izgara->addWidget(fraGelirSonuc_, 0, 0, Qt::AlignTop);
  izgara->addWidget(fraPersonelKesinti_, 0, 0, Qt::AlignTop);
  izgara->addWidget(fraKesintiSonuc_, 0, 1, Qt::AlignTop);
  izgara->addWidget(fraPersonelGelir_, 0, 1, Qt::AlignTop);
  izgara->setColumnStretch(2, 1);
  izgara->setRowStretch(1, 1);
  ana->addWidget(mvx::ui::scrollablePage(govde), 1);

  // Totals and the explanation.
  auto* alt = new QHBoxLayout;
  auto* fraToplam = new QGroupBox(QStringLiteral("TOPLAM SONUÇLAR"), this);
  fraToplam->setObjectName(QStringLiteral("fraToplam"));
  auto* t = new QGridLayout(fraToplam);
  // Each total takes two grid columns, one for the caption and one for the amount. Total 2, for
  // instance, sits in columns 4 and 5. The width is measured from a long sample amount, so the
  // line does not jump when the amounts change.
  auto toplam = [&](int sutun, const QString& ad, const QString& baslik) {
    t->addWidget(etiket(fraToplam, ad + QStringLiteral("Baslik"), baslik), 0, sutun * 2);
    QLabel* l = etiket(fraToplam, ad);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 12);
    l->setFont(kalin);
    t->addWidget(l, 0, sutun * 2 + 1);
    return l;
  };
  LblGelirlerToplami_ = toplam(0, QStringLiteral("LblGelirlerToplami"), QStringLiteral(" Gelirler Toplamı"));
  LblKesintilerToplami_ = toplam(1, QStringLiteral("LblKesintilerToplami"), QStringLiteral(" Kesintiler Toplamı"));
  LblNetToplami_ = toplam(2, QStringLiteral("LblNetToplami"), QStringLiteral(" Net Ele Geçen"));
  alt->addWidget(fraToplam);
  Lbl_Aciklama_ = etiket(this, QStringLiteral("Lbl_Aciklama"), kAciklama);
  Lbl_Aciklama_->setWordWrap(true);
  Lbl_Aciklama_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Lbl_Aciklama_->setFrameShape(QFrame::StyledPanel);
  Lbl_Aciklama_->setMinimumHeight(Lbl_Aciklama_->fontMetrics().height() * 2 + 8);
  alt->addWidget(Lbl_Aciklama_, 1);
  ana->addLayout(alt);
  lblElleDuzeltme_ = etiket(this, QStringLiteral("lblElleDuzeltme"), kElleDuzeltmeNotu);
  lblElleDuzeltme_->setWordWrap(true);
  ana->addWidget(lblElleDuzeltme_);

  // The buttons.
  auto* d1 = new QHBoxLayout;
  auto* d2 = new QHBoxLayout;
  QPushButton* gelirler = mvx::ui::namedButton(this, QStringLiteral("Cmd_Gelirler"), QStringLiteral("Gelirler (F2)"));
  QPushButton* kesintiler = mvx::ui::namedButton(this, QStringLiteral("Cmd_Kesintiler"), QStringLiteral("Kesintiler (F3)"));
  QPushButton* maas = mvx::ui::namedButton(this, QStringLiteral("Cmd_Maas_Bil"), QStringLiteral("Maaş Bilgileri (F7)"));
  QPushButton* memur = mvx::ui::namedButton(this, QStringLiteral("cmd_Memur_Bil"), QStringLiteral("Memur Bilgileri (F8)"));
  Cmd_Hesap_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Hesap"), QStringLiteral("Hesapla (F4)"));
  CmdPrint_ = mvx::ui::namedButton(this, QStringLiteral("CmdPrint"), QStringLiteral("Yazdır (F9)"));
  Cmd_Save_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Save"), QStringLiteral("Ka&yıt"));
  Cmd_Hsp_Parametre_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Maaş Hesabı Parametreleri"));
  Cmd_On_Per_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_On_Per"), QStringLiteral("Ö&nceki Personel (F5)"));
  Cmd_Sonra_Per_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Sonra_Per"), QStringLiteral("S&onraki  Personel (F6)"));
  Cmd_On_Ay_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_On_Ay"), QStringLiteral("Ö&nceki Ay (PgUp)"));
  Cmd_Son_Ay_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Son_Ay"), QStringLiteral("S&onraki Ay (PgDown)"));
  Cmd_Exit_ = mvx::ui::namedButton(this, QStringLiteral("Cmd_Exit"), QStringLiteral("Çıkış (Esc)"));
  for (QPushButton* b : {gelirler, kesintiler, maas, memur, Cmd_Hesap_, CmdPrint_, Cmd_Save_}) d1->addWidget(b);
  d1->addStretch(1);
  for (QPushButton* b : {Cmd_On_Per_, Cmd_Sonra_Per_, Cmd_On_Ay_, Cmd_Son_Ay_, Cmd_Hsp_Parametre_}) d2->addWidget(b);
  d2->addStretch(1);
  d2->addWidget(Cmd_Exit_);
  ana->addLayout(d1);
  ana->addLayout(d2);

  // Called after the frames, because it connects Cmd_Yab_, Cmd_Icra_ and Cmd_Diger_Kes_, which
  // sonucCercevesiKur created. It also adds the last field controls and then connects every entry
  // of alanlar_, so a control registered later would not mark the form as changed.
  panelleriKur();

  davranis_ = new mvx::ui::FormBehavior(this);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->setFocusColourEnabled(true);
  davranis_->bindCaptionKeys();
  davranis_->bindKey(QKeyCombination(Qt::Key_PageUp), Cmd_On_Ay_);
  davranis_->bindKey(QKeyCombination(Qt::Key_PageDown), Cmd_Son_Ay_);
  davranis_->bindKey(QKeyCombination(Qt::Key_Escape), Cmd_Exit_);
  davranis_->setSaveQuestionNeedsWriteRight(true);
  // A changed amount takes the full save, which writes the personnel fields as well. When only
  // fields were changed, the field save is enough and no correction is recorded.
  davranis_->setSaveHandler([this] { return tutarDegisti_ ? Cmd_Save_Click() : Cmd_Save_Gelir_Click(); });

  connect(gelirler, &QPushButton::clicked, this, [this] { GorunumSec(Gorunum::Gelirler); });
  connect(kesintiler, &QPushButton::clicked, this, [this] { GorunumSec(Gorunum::Kesintiler); });
  connect(maas, &QPushButton::clicked, this, [this] { GorunumSec(Gorunum::MaasBilgileri); });
  connect(memur, &QPushButton::clicked, this, [this] { GorunumSec(Gorunum::MemurBilgileri); });
  connect(Cmd_Hesap_, &QPushButton::clicked, this, [this] { Cmd_Hesap_Click(); });
  connect(CmdPrint_, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
  connect(Cmd_Save_, &QPushButton::clicked, this, [this] { Cmd_Save_Click(); });
  connect(Cmd_On_Per_, &QPushButton::clicked, this, [this] { Cmd_On_Per_Click(); });
  connect(Cmd_Sonra_Per_, &QPushButton::clicked, this, [this] { Cmd_Sonra_Per_Click(); });
  connect(Cmd_On_Ay_, &QPushButton::clicked, this, [this] { Cmd_On_Ay_Click(); });
  connect(Cmd_Son_Ay_, &QPushButton::clicked, this, [this] { Cmd_Son_Ay_Click(); });
  // Esc works in steps. While a panel is open it closes that panel, and the screen itself closes
  // only when no panel was open.
  connect(Cmd_Exit_, &QPushButton::clicked, this, [this] {
    if (!paneliKapat()) close();
  });
  // The screens of other parts, by their registered names.
  Cmd_Hsp_Parametre_->setEnabled(!baskaKurum_ && Ekranlar::Kayitli(QStringLiteral("Frm_Hesaplama_Prmtr")));
  connect(Cmd_Hsp_Parametre_, &QPushButton::clicked, this,
          [this] { ekranAc(QStringLiteral("Frm_Hesaplama_Prmtr"), {}); });
  Cmd_Icra_Detail_->setEnabled(!baskaKurum_ && Ekranlar::Kayitli(QStringLiteral("FrmIcraGirisi")));
  connect(Cmd_Icra_Detail_, &QPushButton::clicked, this, [this] {
    if (kimseYok_) return;  // nobody on the screen
    // The screen passes itself along as the receiver, so that the garnishment entry can hand its
    // sums back through IcraDegerleriniAl.
    ekranAc(QStringLiteral("FrmIcraGirisi"),
            {{QStringLiteral("Personel_No"), perNo_},
             {QStringLiteral("Ay"), gosterilenAy_},
             {QStringLiteral("Degerlerin_Aktarilacagi_Form"), QVariant::fromValue<QObject*>(this)}});
  });
  CmdPrint_->setEnabled(!baskaKurum_ && Ekranlar::Kayitli(QStringLiteral("frmKisiselBordro")));
  // Without a navigator from the opener there is no list to walk through, and both person buttons
  // stay disabled.
  Cmd_On_Per_->setEnabled(gezgin_);
  Cmd_Sonra_Per_->setEnabled(gezgin_);
}

// Builds either result frame with the same loop. Box, caption and column name belong together by
// index: position i in Text1_ or Text2_ matches entry i of satirlar_, which tutarlariDoldur relies
// on.
QWidget* Form_Per_Maas_Ayrinti::sonucCercevesiKur(bool kazanc) {
  auto* c = new QGroupBox(kazanc ? QStringLiteral("HAKEDİŞ SONUÇLARI") : QStringLiteral("KESİNTİ SONUÇLARI"));
  c->setObjectName(kazanc ? QStringLiteral("fraGelirSonuc") : QStringLiteral("fraKesintiSonuc"));
  auto* g = new QGridLayout(c);
  g->setVerticalSpacing(1);
  const int n = kazanc ? kKazancSayisi : kKesintiSayisi;
  // The deductions need a free cell at the foot of their second half. With 28 boxes, plain halving
  // gives 14 rows and fills both halves, while (28 + 2) / 2 gives 15 rows and leaves the second
  // half with 13. Rows yari - 1 and yari of that half are then free for the yearly boxes.
  const int yari = (n + (kazanc ? 1 : 2)) / 2;  // the deductions' second half also holds the yearly boxes
  for (int i = 0; i < n; ++i) {
    QLabel* l = etiket(c, (kazanc ? QStringLiteral("Lbl_Tazminatlar_%1") : QStringLiteral("Lbl_Kesintiler_%1")).arg(i));
    NumberEdit* k = tutarKutusu(c, (kazanc ? QStringLiteral("Text1_%1") : QStringLiteral("Text2_%1")).arg(i));
    k->installEventFilter(this);
    // Fills the left half downwards and then the right half. With yari at 14, box 15 goes to row
    // 1, its caption in column 2 and its amount in column 3.
    const int satir = i % yari, sutun = (i / yari) * 2;
    QPushButton* detay = nullptr;
    // At most one detail button belongs to a row, and its pointer is kept in a member because
    // panelleriKur connects it later, once the panels exist.
    if (kazanc && i == kDilSatiri) detay = Cmd_Yab_ = mvx::ui::namedButton(c, QStringLiteral("Cmd_Yab"), QStringLiteral("..."));
    if (!kazanc && i == kIcraSatiri) detay = Cmd_Icra_ = mvx::ui::namedButton(c, QStringLiteral("Cmd_Icra"), QStringLiteral("..."));
    if (!kazanc && i == kDigerKesintiSatiri)
      detay = Cmd_Diger_Kes_ = mvx::ui::namedButton(c, QStringLiteral("Cmd_Diger_Kes"), QStringLiteral("..."));
    if (detay) {
      // The detail button at the right end of the row's caption.
      detay->setFixedWidth(detay->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
      auto* h = new QHBoxLayout;
      h->setContentsMargins(0, 0, 0, 0);
      h->addWidget(l);
      h->addStretch(1);
      h->addWidget(detay);
      g->addLayout(h, satir, sutun);
    } else {
      g->addWidget(l, satir, sutun);
    }
    g->addWidget(k, satir, sutun + 1);
    if (kazanc) {
      Text1_[size_t(i)] = k;
      Lbl_Tazminatlar_[size_t(i)] = l;
      // textChanged also fires when the program sets a box. That is wanted for the sums of the
      // detail panels, and it is why the handlers test yukleniyor_ first.
      connect(k, &QLineEdit::textChanged, this, [this, i] { kazancDegisti(i); });
    } else {
      Text2_[size_t(i)] = k;
      Lbl_Kesintiler_[size_t(i)] = l;
      connect(k, &QLineEdit::textChanged, this, [this, i] { kesintiDegisti(i); });
    }
    connect(k, &QLineEdit::editingFinished, this, [this, k] { kutudanCikildi(k); });
  }
  if (kazanc) {
    // The boxes of "666" personnel.
    lbl666Ucret_ = etiket(c, QStringLiteral("lbl666Ucret"), QStringLiteral(" Ücret Tutarı (666)"));
    lbl666Tazminat_ = etiket(c, QStringLiteral("lbl666Tazminat"), QStringLiteral(" Tazminat T.(666)"));
    Text7_ = tutarKutusu(c, QStringLiteral("Text7"));
    Text8_ = tutarKutusu(c, QStringLiteral("Text8"));
    g->addWidget(lbl666Ucret_, yari, 0);
    g->addWidget(Text7_, yari, 1);
    g->addWidget(lbl666Tazminat_, yari, 2);
    g->addWidget(Text8_, yari, 3);
    // Text7 and Text8 carry no column of their own and are not collected by the save. What is
    // typed into them reaches the result through earnings rows 0 and 1, which then update the
    // totals. The comparison avoids setting a box to the text it already has.
    connect(Text7_, &QLineEdit::textChanged, this, [this](const QString& t) {
      if (!yukleniyor_ && Text1_[0]->text() != t) Text1_[0]->setText(t);
    });
    connect(Text8_, &QLineEdit::textChanged, this, [this](const QString& t) {
      if (!yukleniyor_ && Text1_[1]->text() != t) Text1_[1]->setText(t);
    });
  } else {
    // The two yearly boxes are for reading. No change signal is connected to them, the save does
    // not collect them, and DuzenlemeyiAyarla makes them read-only.
    TXT_YILLIK_VERGI_MATRAHI_ = tutarKutusu(c, QStringLiteral("TXT_YILLIK_VERGI_MATRAHI"));
    TXT_YILLIK_VERGI_MATRAHI_INDIRIMI_ = tutarKutusu(c, QStringLiteral("TXT_YILLIK_VERGI_MATRAHI_INDIRIMI"));
    g->addWidget(etiket(c, QStringLiteral("lblYillikVergiMatrahi"), QStringLiteral(" Yıllık Vergi Matrahı")), yari - 1, 2);
    g->addWidget(TXT_YILLIK_VERGI_MATRAHI_, yari - 1, 3);
    g->addWidget(etiket(c, QStringLiteral("lblYillikAsgari"), QStringLiteral(" Yıllık Asg.Ver.İn.M.")), yari, 2);
    g->addWidget(TXT_YILLIK_VERGI_MATRAHI_INDIRIMI_, yari, 3);
  }
  return c;
}

// Creates the control that suits the type of the field and registers it in alanlar_ under the
// field's control name. Filling, locking, comparing and saving all find the control through that
// name, so each name must be used for one control.
QWidget* Form_Per_Maas_Ayrinti::alanKontrolu(const PersonelAlani& alan, QWidget* sahip) {
  QWidget* w = nullptr;
  switch (alan.tur) {
    case AlanTuru::Liste:
    case AlanTuru::IslemKodu:
    case AlanTuru::EsDurumu:
    case AlanTuru::OyakKodu:
    case AlanTuru::DilSeviyesi: {
      auto* k = new QComboBox(sahip);
      k->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      w = k;
      break;
    }
    case AlanTuru::Tarih: {
      auto* k = new mvx::ui::MaskedDateEdit(sahip);
      k->setLeaveTest(true);
      mvx::ui::fitWidthToCharacters(k, 10);
      w = k;
      break;
    }
    case AlanTuru::Bayrak:
      w = new QCheckBox(sahip);
      break;
    case AlanTuru::Tutar: {
      // Numbers of children and months of seniority are whole numbers kept in an amount box, so
      // they get 0 decimals and a narrower box.
      const bool sayi = alan.sutun.startsWith(QLatin1String("Per_CocukSayisi")) || alan.sutun == QLatin1String("Per_KidemAy");
      auto* k = tutarKutusu(sahip, alan.kontrol, sayi ? 0 : 2);
      if (sayi) mvx::ui::fitWidthToCharacters(k, 4);
      // Replaces the range set by tutarKutusu, because a personnel amount may not be negative.
      k->setRange(0, 999999999999.99);
      w = k;
      break;
    }
    default: {
      // Grades, steps, indicators, days and rates: digits and ","; the salary basis "x/y" also "/".
      auto* k = new QLineEdit(sahip);
      const bool oran = alan.tur == AlanTuru::Metin;
      // The star in both patterns lets the box be empty. The validator limits the characters only,
      // and the form "x/y" of the salary basis is checked by alanlariKaydet before anything is
      // written.
      k->setValidator(new QRegularExpressionValidator(
          QRegularExpression(oran ? QStringLiteral("[0-9/]*") : QStringLiteral("[0-9,]*")), k));
      k->setAlignment(oran ? Qt::AlignLeft : Qt::AlignRight);
      mvx::ui::fitWidthToCharacters(k, oran ? 7 : 6);
      w = k;
      break;
    }
  }
  // A box as wide as what it holds.
  if (qobject_cast<QLineEdit*>(w) && w->minimumWidth() > 0) w->setMaximumWidth(w->minimumWidth());
  w->setObjectName(alan.kontrol);
  alanlar_.insert(alan.kontrol, w);
  return w;
}

// Lays out either personnel frame from a table of captions and control names. To add a line, add
// it to the table with names that AlanBul knows, because its result is dereferenced directly.
QWidget* Form_Per_Maas_Ayrinti::personelCercevesiKur(bool gelir) {
  auto* c = new QGroupBox(gelir ? QStringLiteral("PERSONEL GELİR BİLGİLERİ") : QStringLiteral("PERSONEL KESİNTİ BİLGİLERİ"));
  c->setObjectName(gelir ? QStringLiteral("fraPersonelGelir") : QStringLiteral("fraPersonelKesinti"));
  auto* g = new QGridLayout(c);
  g->setVerticalSpacing(3);
  // Caption and the controls of a line (two controls share the line of a pair).
  struct Satir {
    const char* baslik;
    QStringList kontroller;
    QStringList altBasliklar = {};  // a caption before each control, when the line has them
  };
  const QList<Satir> satirlar =
      gelir ? QList<Satir>{{" Görevi", {"W_Per_Gorevi"}},
                           {" İşlem Kodu", {"W_Per_KadroDurumu"}},
                           {" İşlem Tarihi", {"W_Islem_Tarihi"}},
                           {" Fiili Dr/Kd ", {"W_Per_Derece", "W_Per_Kademe"}},
                           {" Fiili Gös/EkGös", {"W_Per_Gosterge", "W_Per_Ek_G"}},
                           {" EmekDr/Kd", {"W_Per_K_Der", "W_Per_K_Kad"}},
                           {" Emek.Gös/EkG", {"W_Per_Muk_Gostergesi", "W_Per_Muk_EkGos"}},
                           {" Kıdem Yılı/Ayı", {"W_Per_KidemYili", "W_Per_KidemAy"}},
                           {" Medeni Hali", {"W_Per_Medeni"}},
                           {" Eş Durumu", {"W_Per_Es_Durumu"}},
                           {" Hes.Çocuk.Sayısı", {"W_Per_Cocuk_Sayisi_0_6", "W_Per_Cocuk_Sayisi_7_18"}, {"0-6 Yaş", "7-18 Yaş"}},
                           {" Sakatlık Derecesi", {"W_Per_SakatlikDerecesi"}},
                           {" Maaş Oranı-X/Y", {"W_Per_Maas_Orani"}},
                           {" Maaş Yüzdesi %", {"W_Per_Maas_Yuzdesi"}},
                           {" Makam Tazminat", {"W_Per_Makam_Gosterge"}},
                           {" Özel Sigorta Kes", {"W_Per_OzelSigorta"}},
                           {" Bireysel Emeklilik", {"W_Per_Bireysel_Emeklilik"}},
                           {" Özelleştirme Top.", {"mskOzellestirmeToplami"}}}
            : QList<Satir>{{" Lojman Kirası Kes. / M2", {"W_Per_LojmanKesintisi", "W_Per_Loj_M2"}},
                           {" Bu Ay ki Rap. Gün", {"W_Per_BuAy_Rap_Gun"}},
                           {" Önc.Aylar R.Günü", {"W_Per_Toplam_Rapor_Gun"}},
                           {" Sendika Adı", {"W_Per_Sendika_Adi"}},
                           {" Nafaka", {"W_Per_Nafaka"}},
                           {" Oyak Kesintisi Kodu", {"W_Per_Oyak_Kesinti_Kodu"}},
                           {" Askerlik Borcu Kesintisi", {"W_Per_As_Borc"}},
                           {" İcra Toplamı", {"W_Per_Icra_Top"}},
                           {" İcra Taksiti", {"W_Per_Icra"}},
                           {" İlksan İkraz", {"W_Per_Ilksan_Ikraz"}},
                           {" Disiplin Cezası", {"W_Per_DisiplinCezasi0", "W_Per_DisiplinCezasi1"}},
                           {" İnzibati Para Cezası", {"W_Per_Silah_Kes"}}};
  int r = 0;
  for (const Satir& s : satirlar) {
    // The caption is named after the first control of its line, so the line of grade and step gets
    // lblW_Per_Derece.
    g->addWidget(etiket(c, QStringLiteral("lbl") + s.kontroller.first(), QString::fromUtf8(s.baslik)), r, 0);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    // Captions before the single controls are optional. A line with an empty altBasliklar, or one
    // shorter than the controls, simply places the remaining controls without them.
    for (qsizetype i = 0; i < s.kontroller.size(); ++i) {
      if (i < s.altBasliklar.size())
        h->addWidget(etiket(c, QStringLiteral("lbl") + s.kontroller[i] + QStringLiteral("_Yas"), s.altBasliklar[i]));
      h->addWidget(alanKontrolu(*AlanBul(s.kontroller[i]), c));
    }
    h->addStretch(1);
    g->addLayout(h, r, 1);
    ++r;
  }
  // The tick boxes.
  const QList<std::pair<const char*, const char*>> isaretler =
      gelir ? QList<std::pair<const char*, const char*>>{{"ChkVekil", "Vekil"},
                                                         {"chkTorbaKadro", "Torba Kadro"},
                                                         {"chkAileYardim", "Aile Yardımı Alıyor"},
                                                         {"chkLojmanTazminatiVar", "Lojman Tazminatı Alıyor"}}
            : QList<std::pair<const char*, const char*>>{{"chkKefaletKesintisi", "Kefalet Kesintisi Var"},
                                                         {"chkIlksanKesintisi", "İlksan Kesintisi Var"}};
  auto* h = new QGridLayout;
  int i = 0;
  for (const auto& [ad, yazi] : isaretler) {
    auto* k = static_cast<QCheckBox*>(alanKontrolu(*AlanBul(QString::fromLatin1(ad)), c));
    k->setText(QString::fromUtf8(yazi));
    // Two tick boxes share a row. The third one, i = 2, starts row 1 at column 0.
    h->addWidget(k, i / 2, i % 2);
    ++i;
  }
  g->addLayout(h, r++, 0, 1, 2);
  // Kept in a member because the handler of the spouse status ticks and unticks it.
  if (gelir) chkAileYardim_ = static_cast<QCheckBox*>(alanlar_.value(QStringLiteral("chkAileYardim")));

  auto* dugmeler = new QHBoxLayout;
  if (gelir) {
    Cmd_Yabanci_Dil_ = mvx::ui::namedButton(c, QStringLiteral("Cmd_Yabanci_Dil"), QStringLiteral("Yabancı Dil Tazminat Düzeyleri"));
    dugmeler->addWidget(Cmd_Yabanci_Dil_);
    connect(Cmd_Yabanci_Dil_, &QPushButton::clicked, this, [this] { detayAc(fraYabanciDil_, Cmd_Yabanci_Dil_); });
  } else {
    Cmd_Icra_Detail_ = mvx::ui::namedButton(c, QStringLiteral("Cmd_Icra_Detail"), QStringLiteral("Detay"));
    dugmeler->addWidget(Cmd_Icra_Detail_);
  }
  dugmeler->addStretch(1);
  // Both frames have their own save button, told apart by the suffix 0 or 1, but both run the same
  // save, which writes the fields of both frames.
  QPushButton* kayit = mvx::ui::namedButton(c, QStringLiteral("Cmd_Save_Gelir_%1").arg(gelir ? 0 : 1), QStringLiteral("&Kayıt"));
  QPushButton* cikis = mvx::ui::namedButton(c, QStringLiteral("Cmd_Personel_Cikis_%1").arg(gelir ? 0 : 1), QStringLiteral("Çı&kış "));
  dugmeler->addWidget(kayit);
  dugmeler->addWidget(cikis);
  g->addLayout(dugmeler, r, 0, 1, 2);
  connect(kayit, &QPushButton::clicked, this, [this] { Cmd_Save_Gelir_Click(); });
  connect(cikis, &QPushButton::clicked, this, [this] { GorunumSec(Gorunum::MaasBilgileri); });
  return c;
}

void Form_Per_Maas_Ayrinti::panelleriKur() {
  // Takes the member pointer by reference and sets it before returning the grid, so the calls that
  // follow can already use the panel as parent.
  auto panel = [&](QWidget*& p, const QString& ad, const QString& baslik) {
    p = new QWidget(this);
    p->setObjectName(ad);
    mvx::ui::makePanel(p, baslik, false);
    return new QGridLayout(p);
  };
  auto kapat = [&](QWidget* p, QGridLayout* g, int satir, int sutunSayisi, const QString& ad, const QString& yazi) {
    QPushButton* k = mvx::ui::namedButton(p, ad, yazi);
    g->addWidget(k, satir, 0, 1, sutunSayisi, Qt::AlignRight);
    connect(k, &QPushButton::clicked, this, [this] { paneliKapat(); });
  };

  // The language detail: the seven amounts of earnings row 5.
  QGridLayout* g = panel(Frame3_, QStringLiteral("Frame3"), QStringLiteral("Yabancı Dil Tazminat Detayı"));
  QList<NumberEdit*> dil;
  for (int i = 0; i < 7; ++i) {
    g->addWidget(etiket(Frame3_, QStringLiteral("lblDil_%1").arg(i), DilBasliklari()[size_t(i)]), i, 0);
    Text5_[size_t(i)] = tutarKutusu(Frame3_, QStringLiteral("Text5_%1").arg(i));
    // These columns are the same in every month, so the property is set once here. The boxes of
    // the two result frames get theirs anew with each month, in tutarlariDoldur.
    Text5_[size_t(i)]->setProperty("sutun", DilSutunlari()[size_t(i)]);
    g->addWidget(Text5_[size_t(i)], i, 1);
    dil << Text5_[size_t(i)];
  }
  kapat(Frame3_, g, 7, 2, QStringLiteral("Cmd_Yab_Kapat"), QStringLiteral("Kapat"));
  for (NumberEdit* k : dil) {
    // The list of the seven boxes is captured by value, since the local variable ends with this
    // method. Their sum goes into earnings row kDilSatiri, whose own change signal then refreshes
    // the totals.
    connect(k, &QLineEdit::textChanged, this, [this, dil] { detayDegisti(Text1_[kDilSatiri], dil); });
    connect(k, &QLineEdit::editingFinished, this, [this, k] { kutudanCikildi(k); });
  }

  // The garnishment detail: the six files of deductions row 12.
  g = panel(Fra_Icra_, QStringLiteral("Fra_Icra"), QStringLiteral("İcra Detay"));
  QList<NumberEdit*> icra;
  for (int i = 0; i < 6; ++i) {
    ICRA_[size_t(i)] = etiket(Fra_Icra_, QStringLiteral("ICRA_%1").arg(i), QStringLiteral(" %1. İcra").arg(i + 1));
    g->addWidget(ICRA_[size_t(i)], i, 0);
    Text3_[size_t(i)] = tutarKutusu(Fra_Icra_, QStringLiteral("Text3_%1").arg(i));
    Text3_[size_t(i)]->setProperty("sutun", IcraSutunlari()[size_t(i)]);
    g->addWidget(Text3_[size_t(i)], i, 1);
    icra << Text3_[size_t(i)];
  }
  kapat(Fra_Icra_, g, 6, 2, QStringLiteral("Cmd_Icra_Kapat"), QStringLiteral("Kapat"));
  for (NumberEdit* k : icra) {
    connect(k, &QLineEdit::textChanged, this, [this, icra] { detayDegisti(Text2_[kIcraSatiri], icra); });
    connect(k, &QLineEdit::editingFinished, this, [this, k] { kutudanCikildi(k); });
  }

  // The other deductions: the ten of deductions row 25.
  g = panel(Frame4_, QStringLiteral("Frame4"), QStringLiteral("Diğer Kesinti Detay"));
  QList<NumberEdit*> diger;
  for (int i = 0; i < 10; ++i) {
    // The caption stays empty here. The names of these deductions depend on the month and are set
    // in tutarlariDoldur.
    Label4_[size_t(i)] = etiket(Frame4_, QStringLiteral("Label4_%1").arg(i));
    g->addWidget(Label4_[size_t(i)], i, 0);
    Text6_[size_t(i)] = tutarKutusu(Frame4_, QStringLiteral("Text6_%1").arg(i));
    Text6_[size_t(i)]->setProperty("sutun", DigerKesintiSutunlari()[size_t(i)]);
    g->addWidget(Text6_[size_t(i)], i, 1);
    diger << Text6_[size_t(i)];
  }
  kapat(Frame4_, g, 10, 2, QStringLiteral("Cmd_Diger_Kapat"), QStringLiteral("Kapat"));
  for (NumberEdit* k : diger) {
    connect(k, &QLineEdit::textChanged, this, [this, diger] { detayDegisti(Text2_[kDigerKesintiSatiri], diger); });
    connect(k, &QLineEdit::editingFinished, this, [this, k] { kutudanCikildi(k); });
  }

  // The language levels of the personnel fields.
  g = panel(fraYabanciDil_, QStringLiteral("fraYabanciDil"), QStringLiteral("Yabancı Dil Tazminat Düzeyleri"));
  g->addWidget(etiket(fraYabanciDil_, QStringLiteral("lblSeviyesi"), QStringLiteral("Seviyesi")), 0, 1);
  g->addWidget(etiket(fraYabanciDil_, QStringLiteral("lblBaslangic"), QStringLiteral("Başlangıç Tarihi")), 0, 2);
  g->addWidget(etiket(fraYabanciDil_, QStringLiteral("lblBitis"), QStringLiteral("Bitiş Tarihi")), 0, 3);
  for (int k = 1; k <= 6; ++k) {
    // The names of the fields are not uniform. The first level is W_Per_Yabanci_Dil_Goster without
    // a number, while its dates are W_Per_Yabanci_Dil_Baslangic1 and Bitis1. The date names
    // without any number belong to row 7 below.
    const QString ek = k == 1 ? QString() : QString::number(k);
    g->addWidget(etiket(fraYabanciDil_, QStringLiteral("lblDilSeviye%1").arg(k), DilBasliklari()[size_t(k - 1)]), k, 0);
    g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Per_Yabanci_Dil_Goster") + ek), fraYabanciDil_), k, 1);
    g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Per_Yabanci_Dil_Baslangic%1").arg(k)), fraYabanciDil_), k, 2);
    g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Per_Yabanci_Dil_Bitis%1").arg(k)), fraYabanciDil_), k, 3);
  }
  g->addWidget(etiket(fraYabanciDil_, QStringLiteral("lblBulgarca"), QStringLiteral(" Bulgarca Tutarı")), 7, 0);
  g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Yab_Dil_Miktari")), fraYabanciDil_), 7, 1);
  g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Per_Yabanci_Dil_Baslangic")), fraYabanciDil_), 7, 2);
  g->addWidget(alanKontrolu(*AlanBul(QStringLiteral("W_Per_Yabanci_Dil_Bitis")), fraYabanciDil_), 7, 3);
  kapat(fraYabanciDil_, g, 8, 4, QStringLiteral("Cmd_Yb_Dil_Kapat"), QStringLiteral("Kapat (Esc)"));

  // The panels are watched for being hidden, because that is where eventFilter enables the frames
  // again, whichever way the panel was closed.
  for (QWidget* p : {fraYabanciDil_, Frame3_, Fra_Icra_, Frame4_}) p->installEventFilter(this);
  connect(Cmd_Yab_, &QPushButton::clicked, this, [this] { detayAc(Frame3_, Cmd_Yab_); });
  connect(Cmd_Icra_, &QPushButton::clicked, this, [this] { detayAc(Fra_Icra_, Cmd_Icra_); });
  connect(Cmd_Diger_Kes_, &QPushButton::clicked, this, [this] { detayAc(Frame4_, Cmd_Diger_Kes_); });

  // Every personnel control marks the fields changed; the grade, step and duty recompute the
  // indicators.
  for (auto it = alanlar_.begin(); it != alanlar_.end(); ++it) {
    // Line edits use textEdited, which Qt sends for typing only, so indicators written by
    // gostergeleriHesapla do not count as edits. Combo boxes and check boxes also signal changes
    // made by the program, and degisti drops those that come while a month is loading.
    QWidget* w = it.value();
    if (auto* k = qobject_cast<QComboBox*>(w))
      connect(k, &QComboBox::currentIndexChanged, this, [this] { degisti(false); });
    else if (auto* k = qobject_cast<QCheckBox*>(w))
      connect(k, &QCheckBox::toggled, this, [this] { degisti(false); });
    else if (auto* k = qobject_cast<QLineEdit*>(w))
      connect(k, &QLineEdit::textEdited, this, [this] { degisti(false); });
  }
  // Here textChanged is used, so a grade set by the program is followed as well. dereceDegisti
  // returns while a month is loading, and PersonelBilgileriniGoster computes the indicators itself
  // after the fields are filled.
  connect(static_cast<QLineEdit*>(alanlar_.value(QStringLiteral("W_Per_Derece"))), &QLineEdit::textChanged, this,
          [this] { dereceDegisti(false); });
  connect(static_cast<QLineEdit*>(alanlar_.value(QStringLiteral("W_Per_Kademe"))), &QLineEdit::textChanged, this,
          [this] { gostergeleriHesapla(true, false); });
  connect(static_cast<QLineEdit*>(alanlar_.value(QStringLiteral("W_Per_K_Der"))), &QLineEdit::textChanged, this,
          [this] { dereceDegisti(true); });
  connect(static_cast<QLineEdit*>(alanlar_.value(QStringLiteral("W_Per_K_Kad"))), &QLineEdit::textChanged, this,
          [this] { gostergeleriHesapla(false, true); });
  connect(static_cast<QComboBox*>(alanlar_.value(QStringLiteral("W_Per_Gorevi"))), &QComboBox::currentIndexChanged, this,
          [this] {
            // The duty enters the additional indicator of the actual grade and that of the pension
            // grade, so both sides are computed again.
            dereceDegisti(false);
            dereceDegisti(true);
          });
  // A changed spouse status brings the family allowance the personnel rule gives it (status 1).
  connect(static_cast<QComboBox*>(alanlar_.value(QStringLiteral("W_Per_Es_Durumu"))), &QComboBox::currentIndexChanged,
          this, [this](int i) {
            // Status 1 ticks the box and any other status unticks it. The test keeps the stored
            // tick while a month is being loaded, and the user can still change the box
            // afterwards.
            if (!yukleniyor_) chkAileYardim_->setChecked(i == 1);
          });
}

// ---- views and panels -----------------------------------------------------------------------------

void Form_Per_Maas_Ayrinti::GorunumSec(Gorunum g) {
  // Each view shows two frames, one for each cell of the grid. Gelirler pairs the earnings results
  // with the personnel earnings, and Kesintiler pairs the personnel deductions with the deduction
  // results.
  fraGelirSonuc_->setVisible(g == Gorunum::Gelirler || g == Gorunum::MaasBilgileri);
  fraKesintiSonuc_->setVisible(g == Gorunum::Kesintiler || g == Gorunum::MaasBilgileri);
  fraPersonelGelir_->setVisible(g == Gorunum::Gelirler || g == Gorunum::MemurBilgileri);
  fraPersonelKesinti_->setVisible(g == Gorunum::Kesintiler || g == Gorunum::MemurBilgileri);
}

// While a panel is open the result frames cannot be used, so the summary rows and their details
// are not edited side by side. The panel of the language levels edits personnel fields and
// therefore disables those two frames too. Nothing is enabled again here, as that is left to
// eventFilter.
void Form_Per_Maas_Ayrinti::detayAc(QWidget* panel, QWidget* dugme) {
  mvx::ui::showPanel(panel, dugme);
  panel->raise();
  const bool dil = panel == fraYabanciDil_;
  fraGelirSonuc_->setEnabled(false);
  fraKesintiSonuc_->setEnabled(false);
  if (dil) {
    fraPersonelGelir_->setEnabled(false);
    fraPersonelKesinti_->setEnabled(false);
  }
}

// Hides the first panel found open and reports whether there was one. The exit button uses the
// answer to decide between closing a panel and closing the screen, while AyiGoster ignores it.
bool Form_Per_Maas_Ayrinti::paneliKapat() {
  for (QWidget* p : {fraYabanciDil_, Frame3_, Fra_Icra_, Frame4_}) {
    if (!p->isVisible()) continue;
    p->hide();  // the event filter enables the frames again
    return true;
  }
  return false;
}

// Serves two purposes: it enables the frames again after a panel is hidden, and it shows the
// explanation of the result row that receives the focus. The event is passed on in both cases.
bool Form_Per_Maas_Ayrinti::eventFilter(QObject* nesne, QEvent* olay) {
  // However a panel is hidden, the frames it disabled are enabled again.
  if (olay->type() == QEvent::Hide && (nesne == fraYabanciDil_ || nesne == Frame3_ || nesne == Fra_Icra_ || nesne == Frame4_)) {
    bool acik = false;
    // The panel being hidden is left out of the test. If another one is still open the frames stay
    // disabled, and the last panel to close enables them.
    for (QWidget* p : {fraYabanciDil_, Frame3_, Fra_Icra_, Frame4_}) acik = acik || (p != nesne && p->isVisible());
    if (!acik)
      for (QWidget* c : {static_cast<QWidget*>(fraGelirSonuc_), static_cast<QWidget*>(fraKesintiSonuc_),
                         static_cast<QWidget*>(fraPersonelGelir_), static_cast<QWidget*>(fraPersonelKesinti_)})
        c->setEnabled(true);
  }
  if (olay->type() == QEvent::FocusIn) {
    // The index of the box is also the index of its explanation in satirlar_, so both result
    // arrays are searched for the object that got the focus.
    for (int i = 0; i < kKazancSayisi; ++i)
      if (nesne == Text1_[size_t(i)]) Lbl_Aciklama_->setText(kAciklama + satirlar_.kazanc[size_t(i)].aciklama);
    for (int i = 0; i < kKesintiSayisi; ++i)
      if (nesne == Text2_[size_t(i)]) Lbl_Aciklama_->setText(kAciklama + u' ' + satirlar_.kesinti[size_t(i)].aciklama);
  }
  return QDialog::eventFilter(nesne, olay);
}

void Form_Per_Maas_Ayrinti::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Adds the maximised state to the flags the window already has instead of replacing them.
  setWindowState(windowState() | Qt::WindowMaximized);
}

void Form_Per_Maas_Ayrinti::closeEvent(QCloseEvent* event) {
  // A panel left open is hidden together with the screen, which also lets eventFilter enable the
  // frames again.
  for (QWidget* p : {fraYabanciDil_, Frame3_, Fra_Icra_, Frame4_}) p->hide();
  QDialog::closeEvent(event);
}

// Returns a reference. With a period from the opener the screen keeps to that one. Without it,
// each call sees the working period as it is at that moment, which is why methods fetch it anew.
const Donem& Form_Per_Maas_Ayrinti::donem() const { return donem_ ? *donem_ : durum().donem; }

void Form_Per_Maas_Ayrinti::ekranAc(const QString& formAdi, const QVariantMap& ozellikler) {
  if (baskaKurum_) return;  // those screens work on the working period
  // The name of the opened form is shared program state. It is remembered here and put back after
  // the call, so the opened screen does not leave its own name behind for this one.
  const QString acilan = durum().AcilanFormAdi;
  Komut::Calistir(kRutin + u':' + formAdi, [&] { Kabuk::EkranAc(formAdi, ozellikler, haklar_, true, this); },
                  Komut::HataDavranisi::Uyari, this);
  durum().AcilanFormAdi = acilan;
}

// ---- showing a month ------------------------------------------------------------------------------

void Form_Per_Maas_Ayrinti::kisiEtiketi() {
  if (kimseYok_) {
    LblPerAdiSoyadi_->clear();
    return;
  }
  // The second arg call replaces %2 and %3 in one pass. A percent sign inside a name is therefore
  // not taken for a placeholder.
  LblPerAdiSoyadi_->setText(QStringLiteral("%1-%2-%3").arg(perNo_).arg(perAdiSoyadi_, perGorev_));
}

void Form_Per_Maas_Ayrinti::HesapAyiniGoster() {
  // The label is set before reading starts, so the person from the opener or the list is named at
  // once. AyiGoster sets it again with what it has read.
  kisiEtiketi();
  AyiGoster(hesapAyi_);
}

// Shows a month for the person remembered in kisi_, not simply for the number in perNo_, because
// another user may have renumbered the persons. It ends in one of three states: his month at his
// present number, an empty month that is still his, or nobody. In the last state kimseYok_ is set
// and perNo_ is 0, and the commands test kimseYok_ before they act.
void Form_Per_Maas_Ayrinti::AyiGoster(int ay) {
  mvx::ui::BusyCursor bekle;
  // A detail panel belongs to the month being left, so it is closed before its boxes get other
  // amounts.
  paneliKapat();
  gosterilenAy_ = ay;
  Lbl_Ay_->setText(Module_Ortak::AyAdiGetir(ay) + u'-' + donem().CalismaYili);
  const Donem& donem = this->donem();
  QStringList hatalar;
  // The month of the person at number `no` (nothing: nobody), with the holder of the number read
  // before his data.
  Numaralama::Yukleme okunan;
  // May run more than once for one call of AyiGoster, so it begins by dropping the errors and the
  // identity of the earlier reading. What remains at the end belongs to the last reading.
  auto ayiOku = [&](std::optional<qint32> no) {
    hatalar.clear();
    okunan = {};
    if (no) okunan = Numaralama::KisiYukle(donem.BordroDb, *no, ay);
    perNo_ = no.value_or(0);
    kimseYok_ = !no;
    ayinVerileriniGoster(ay, hatalar);
    return okunan;
  };
  // The screen's person, wherever his number is now.
  Cakisma::Kisi aranan = kisi_;
  // The identity is kept and the month is replaced, since the search has to take place in the
  // month about to be shown.
  aranan.ay = ay;
  Numaralama::KisiYeri yer;
  std::optional<qint32> gosterilen;
  try {
    yer = Numaralama::KisiyiYenidenYukle(donem.BordroDb, aranan, ayiOku, kRutin + QStringLiteral(":AyiGoster"));
    if (yer.no) {
      // He was found, and the number may differ from the one asked for. ayiOku has already shown
      // the month under it.
      gosterilen = yer.no;
    } else if (ayiOku(aranan.siraNo).kisiler.isEmpty()) {
      // He has no row in this month and nobody holds his number: the month is his, shown empty
      // (a cancellation of this month's results or row alone leaves him in the others).
      gosterilen = aranan.siraNo;
      // Clearing the place found suppresses the message below that he is gone, because the empty
      // month counts as his own.
      yer = {};
    }
  } catch (const std::exception& e) {
    // When the search itself fails nobody is shown. The error text takes the place of whatever the
    // interrupted reading had gathered.
    hatalar = QStringList{HataMetni(e)};
    yer = {};
  }
  if (!gosterilen) {
    // The reading for nobody clears the list of errors, so the earlier ones are set aside and put
    // back afterwards for the warning.
    const QStringList okunamayan = hatalar;
    ayiOku(std::nullopt);
    hatalar = okunamayan;
  }
  // The numbering seen by the last reading is kept. kayitYuklemesi uses it when no identity is
  // known.
  gosterimKusagi_ = okunan.kusak;
  // kisi_ says whom to look for next, while kimlikKisi_ keeps the identity last read from a real
  // row and is what the saves are checked with.
  if (gosterilen && !okunan.kisiler.isEmpty()) {
    kisi_ = okunan.kisiler.front();
    kimlikKisi_ = kisi_;
  } else {
    kisi_.siraNo = aranan.siraNo;  // his identity is kept: another month may have him
    kisi_.ay = ay;
  }
  // With nobody on the screen the name and duty are emptied, so the label cannot name a person
  // whose data is not shown.
  if (!gosterilen) {
    perAdiSoyadi_.clear();
    perGorev_.clear();
  }
  kisiEtiketi();
  if (!hatalar.isEmpty())
    mvx::ui::warning(QStringLiteral("Hesap sonuçları gösterilirken bazı bilgiler okunamadı:\n") + hatalar.join(u'\n'),
                     QStringLiteral("Uyarı"), this);
  if (!gosterilen && yer.kaydi()) mvx::ui::warning(yer.yokMetni(), QStringLiteral("Uyarı"), this);
}

void Form_Per_Maas_Ayrinti::ayinVerileriniGoster(int ay, QStringList& hatalar) {
  const Donem& donem = this->donem();
  // Runs one part of the loading and turns an exception into a line of the error list. A part that
  // fails does not stop the others, so the month is shown as far as it could be read, and
  // AyiGoster reports all the errors together.
  auto oku = [&](const QString& ne, const std::function<void()>& is) {
    try {
      is();
    } catch (const std::exception& e) {
      hatalar << ne + QStringLiteral(": ") + HataMetni(e);
    }
  };
  const bool kimse = perNo_ <= 0;
  // Cleared before the reading, so a failure leaves no constants instead of those of the month
  // shown before. Those who use sabit_ test it first.
  sabit_.reset();
  oku(QStringLiteral("Sabit bilgiler"), [&] { sabit_ = Sabitler::SabitBilgileriOku(donem.BordroDb, ay); });
  // Starts from the default names and lets the two readings below write into the same object. A
  // name that could not be read keeps its default.
  adlar_ = MGenel::AyAdlari();
  oku(QStringLiteral("Tazminat adları"), [&] { MGenel::Tazminat_Isimleri_Oku(donem.BordroDb, ay, false, adlar_); });
  oku(QStringLiteral("Diğer kesinti adları"), [&] { MGenel::DigerKesintiIsimleriOku(donem.BordroDb, ay, adlar_); });
  std::optional<Kayit> satir;
  if (!kimse) oku(QStringLiteral("Hesap sonucu"), [&] { satir = SonucSatiri(donem, SonucTablosu(formAdi_), perNo_, ay); });
  // Remembers whether a result row was on the screen. The save of corrections is told this, so it
  // knows what the user was looking at.
  sonucYuklendi_ = satir.has_value();
  onceki_.reset();
  if (satir && KarsilastirmaAcik(formAdi_, ay, hesapAyi_))
    oku(QStringLiteral("Önceki ayın hesap sonucu"),
        [&] { onceki_ = SonucSatiri(donem, QStringLiteral("Personel_Aylik_Hesap"), perNo_, ay - 1); });
  {
    // Two guards are needed. yukleniyor_ stops the handlers of this class, and LoadingGuard tells
    // the form behaviour that the changes are not the user's.
    yukleniyor_ = true;
    mvx::ui::FormBehavior::LoadingGuard g(*davranis_);
    // Has to come before the rows are prepared, because it sets personelTuru_, which decides
    // captions and columns. tutarlariDoldur in turn needs those columns, so the four steps must
    // keep their order.
    oku(QStringLiteral("Personel bilgileri"), [&] { PersonelBilgileriniGoster(ay); });
    satirlar_ = SatirlariHazirla(personelTuru_, sabit_ ? &*sabit_ : nullptr, adlar_);
    tutarlariDoldur(satir);
    // Comes after the filling because locking also removes the red marks. Any month other than the
    // month of calculation is locked, and so is a screen without a person.
    DuzenlemeyiAyarla(ay != hesapAyi_ || kimse);
    yukleniyor_ = false;
  }
  bool duzeltilmis = false;
  oku(QStringLiteral("Düzeltme işareti"), [&] { duzeltilmis = satir && DuzeltilmisMi(donem, SonucTablosu(formAdi_), perNo_, ay); });
  lblDuzeltme_->setVisible(duzeltilmis);
  // Both flags and the changed state are cleared once everything is loaded, so the month starts as
  // unedited.
  tutarDegisti_ = alanDegisti_ = false;
  davranis_->setChanged(false);
  // A month without a result of the person says why, as the run said it.
  QString neden;
  if (!satir && !kimse)
    oku(QStringLiteral("Hesap sonucu"), [&] { neden = u' ' + SonucYokNedeni(donem, formAdi_, perNo_, ay); });
  Lbl_Aciklama_->setText(kAciklama + neden);
  ayDugmeleriniAyarla();
  // Called after yukleniyor_ has been lowered, since it raises and lowers the flag for its own
  // boxes.
  tip666_Goruntu_Hazirla();
}

void Form_Per_Maas_Ayrinti::tutarlariDoldur(const std::optional<Kayit>& satir) {
  // Without a result row every column gives an invalid value, and yaz then leaves the box blank. A
  // missing result is thus told apart from a stored amount of zero.
  auto deger = [&](const QString& sutun) { return satir ? satir->deger(sutun) : QVariant(); };
  for (int i = 0; i < kKazancSayisi; ++i) {
    const TutarSatiri& t = satirlar_.kazanc[size_t(i)];
    Lbl_Tazminatlar_[size_t(i)]->setText(t.baslik);
    // The column goes with the box as a property. The save, the comparison with the previous month
    // and the recolouring all read it from there, so it must be set before the box is used.
    Text1_[size_t(i)]->setProperty("sutun", t.sutun);
    yaz(Text1_[size_t(i)], deger(t.sutun));
    renk(Text1_[size_t(i)], oncekiAyaGoreFarkli(t.sutun, Text1_[size_t(i)]->text()));
  }
  for (int i = 0; i < kKesintiSayisi; ++i) {
    const TutarSatiri& t = satirlar_.kesinti[size_t(i)];
    Lbl_Kesintiler_[size_t(i)]->setText(t.baslik);
    Text2_[size_t(i)]->setProperty("sutun", t.sutun);
    // A row without a column has nothing to read. The computed rows are set further down.
    if (t.sutun.isEmpty()) continue;
    yaz(Text2_[size_t(i)], deger(t.sutun));
    renk(Text2_[size_t(i)], oncekiAyaGoreFarkli(t.sutun, Text2_[size_t(i)]->text()));
  }
  // Details: languages, garnishments, other deductions.
  for (int i = 0; i < 7; ++i) {
    yaz(Text5_[size_t(i)], deger(DilSutunlari()[size_t(i)]));
    renk(Text5_[size_t(i)], oncekiAyaGoreFarkli(DilSutunlari()[size_t(i)], Text5_[size_t(i)]->text()));
  }
  for (int i = 0; i < 6; ++i) {
    yaz(Text3_[size_t(i)], deger(IcraSutunlari()[size_t(i)]));
    renk(Text3_[size_t(i)], oncekiAyaGoreFarkli(IcraSutunlari()[size_t(i)], Text3_[size_t(i)]->text()));
  }
  bool digerFarkli = false;
  Para diger;
  for (int i = 0; i < 10; ++i) {
    Label4_[size_t(i)]->setText(satirlar_.digerKesintiBasliklari[size_t(i)]);
    yaz(Text6_[size_t(i)], deger(DigerKesintiSutunlari()[size_t(i)]));
    // The summary is added up from the ten boxes and not read from a column, so it agrees with
    // what the detail panel shows.
    diger += kutu(Text6_[size_t(i)]);
    const bool farkli = oncekiAyaGoreFarkli(DigerKesintiSutunlari()[size_t(i)], Text6_[size_t(i)]->text());
    renk(Text6_[size_t(i)], farkli);
    digerFarkli = digerFarkli || farkli;
  }
  if (satir) {
    Text2_[kDigerKesintiSatiri]->setAmount(diger);
  } else {
    Text2_[kDigerKesintiSatiri]->clear();
  }
  // The summary row turns red as soon as one of the ten differs, even when the differences cancel
  // each other out in the sum.
  renk(Text2_[kDigerKesintiSatiri], digerFarkli);
  // Row 3: the income tax with its minimum-wage exemption; row 20 the stamp-tax exemption.
  if (satir) {
    // Adds the first two deduction rows. With 1.200,00 and 300,00 the row shows 1.500,00.
    // kesintiDegisti keeps the same sum while the user types.
    Text2_[kToplamGelirVergisiSatiri]->setAmount(kutu(Text2_[0]) + kutu(Text2_[1]));
    yaz(Text2_[kAsgariDamgaSatiri], deger(QStringLiteral("Per_AsgariDamgaIstisnasi_DV")));
  } else {
    Text2_[kToplamGelirVergisiSatiri]->clear();
    Text2_[kAsgariDamgaSatiri]->clear();
  }
  auto yillik = [&](NumberEdit* k, const QString& sutun) {
    // A yearly figure of zero is shown as a blank box, whether it is stored as zero or missing.
    const Para p = MGenel::NullToCurrency(deger(sutun));
    if (p.isZero())
      k->clear();
    else
      k->setAmount(p);
  };
  yillik(TXT_YILLIK_VERGI_MATRAHI_, QStringLiteral("Per_YillikGVmatrahi"));
  yillik(TXT_YILLIK_VERGI_MATRAHI_INDIRIMI_, QStringLiteral("Per_AsgariVergiIstisnasi_Yillik"));

  // Totals as stored; the pharmacy deduction never marks them.
  if (!satir) {
    for (QLabel* l : {LblGelirlerToplami_, LblKesintilerToplami_, LblNetToplami_}) l->clear();
  } else {
    LblGelirlerToplami_->setText(tutarMetni(satir->tutar(QStringLiteral("Per_GELIRLERTOPLAMI"))));
    LblKesintilerToplami_->setText(tutarMetni(satir->tutar(QStringLiteral("Per_KESINTILERTOPLAMI"))));
    LblNetToplami_->setText(tutarMetni(satir->tutar(QStringLiteral("Per_Net"))));
  }
  // The sign takes the pharmacy deduction out of the comparison: 0 leaves earnings as they are, -1
  // removes it from the deductions and 1 adds it back to the net. If deductions rise from 400 to
  // 500 because of 100 for the pharmacy, 500 - 100 equals 400. The net falls from 1000 to 900, and
  // 900 + 100 equals 1000, so neither total is marked.
  auto toplamFarkli = [&](const QString& sutun, int eczaneIsareti) {
    if (!satir || !onceki_) return false;
    const QString eczane = QStringLiteral("Per_Eczane_Kes");
    const Para a = satir->tutar(sutun) + satir->tutar(eczane) * eczaneIsareti;
    const Para b = onceki_->tutar(sutun) + onceki_->tutar(eczane) * eczaneIsareti;
    return a.roundHalfAwayFromZero(2) != b.roundHalfAwayFromZero(2);
  };
  toplamDisiniIsaretle();
  renk(LblGelirlerToplami_, toplamFarkli(QStringLiteral("Per_GELIRLERTOPLAMI"), 0));
  renk(LblKesintilerToplami_, toplamFarkli(QStringLiteral("Per_KESINTILERTOPLAMI"), -1));
  renk(LblNetToplami_, toplamFarkli(QStringLiteral("Per_Net"), 1));
}

// Answers false when there is nothing to compare: no column, no previous result, or a month other
// than the month of calculation. Both sides are rounded to two decimals, so a stored 100.004 does
// not differ from a box showing 100,00.
bool Form_Per_Maas_Ayrinti::oncekiAyaGoreFarkli(const QString& sutun, const QString& metin) const {
  if (sutun.trimmed().isEmpty() || !onceki_ || gosterilenAy_ != hesapAyi_) return false;
  return KutuDegeri(metin).roundHalfAwayFromZero(2) != onceki_->tutar(sutun.trimmed()).roundHalfAwayFromZero(2);
}

// Marks the captions of amounts that stay outside the totals. It sets and also removes the mark,
// because the answer depends on the personnel type and can change with the person shown.
void Form_Per_Maas_Ayrinti::toplamDisiniIsaretle() {
  auto isaretle = [](QLabel* l, bool disinda) {
    QFont f = l->font();
    f.setItalic(disinda);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText,
               disinda ? QColor(105, 105, 105) : QApplication::palette(l).color(QPalette::WindowText));
    l->setPalette(p);
    l->setToolTip(disinda ? kToplamDisi : QString());
    l->setProperty("toplamDisi", disinda);
  };
  for (int i = 0; i < kKazancSayisi; ++i)
    isaretle(Lbl_Tazminatlar_[size_t(i)], !KazancToplamaGirer(i, personelTuru_));
  for (int i = 0; i < kKesintiSayisi; ++i)
    isaretle(Lbl_Kesintiler_[size_t(i)], !KesintiToplamaGirer(i, personelTuru_, formAdi_));
}

// Line edits draw their text with the Text colour and labels with WindowText, so both are set and
// one method serves boxes and totals. Without the mark, the colours return to those of the
// application.
void Form_Per_Maas_Ayrinti::renk(QWidget* kutu, bool kirmizi) {
  QPalette p = kutu->palette();
  const QPalette varsayilan = QApplication::palette(kutu);
  p.setColor(QPalette::Text, kirmizi ? QColor(255, 0, 0) : varsayilan.color(QPalette::Text));
  p.setColor(QPalette::WindowText, kirmizi ? QColor(255, 0, 0) : varsayilan.color(QPalette::WindowText));
  kutu->setPalette(p);
  kutu->setProperty("kirmizi", kirmizi);
}

// Opens or locks every input of the screen in one place. Locked inputs also lose their red mark,
// since the comparison is meant for the month of calculation.
void Form_Per_Maas_Ayrinti::DuzenlemeyiAyarla(bool kilitli) {
  QList<QWidget*> girdiler;
  for (NumberEdit* k : Text1_) girdiler << k;
  for (NumberEdit* k : Text2_) girdiler << k;
  for (NumberEdit* k : Text3_) girdiler << k;
  for (NumberEdit* k : Text5_) girdiler << k;
  for (NumberEdit* k : Text6_) girdiler << k;
  girdiler << Text7_ << Text8_;
  for (QWidget* w : alanlar_) girdiler << w;
  for (QWidget* w : girdiler) {
    w->setEnabled(!kilitli);
    if (auto* k = qobject_cast<QLineEdit*>(w)) k->setReadOnly(kilitli);
    if (kilitli) renk(w, false);
  }
  // The summaries and the yearly figures are never typed into.
  for (QLineEdit* k : {static_cast<QLineEdit*>(Text1_[kDilSatiri]), static_cast<QLineEdit*>(Text2_[kToplamGelirVergisiSatiri]),
                       static_cast<QLineEdit*>(Text2_[kIcraSatiri]), static_cast<QLineEdit*>(Text2_[kDigerKesintiSatiri]),
                       static_cast<QLineEdit*>(Text2_[kAsgariDamgaSatiri]), static_cast<QLineEdit*>(TXT_YILLIK_VERGI_MATRAHI_),
                       static_cast<QLineEdit*>(TXT_YILLIK_VERGI_MATRAHI_INDIRIMI_)}) {
    // Must follow the loop above, which makes the summary boxes writable again when the month is
    // open. They are filled by the program, and a typed sum would no longer match its details.
    // Without focus they are also skipped by the Tab key.
    k->setReadOnly(true);
    k->setFocusPolicy(Qt::NoFocus);
  }
}

// Month keys work only for normal results. Going back is possible from 13, which leads to 12, and
// stops at month 1. Going forward stops at 12, so month 13 is not reached from here.
void Form_Per_Maas_Ayrinti::ayDugmeleriniAyarla() {
  const bool normal = !KistelEkrani(formAdi_) && !FarkEkrani(formAdi_);
  Cmd_On_Ay_->setEnabled(normal && gosterilenAy_ >= 2 && gosterilenAy_ <= 13);
  Cmd_Son_Ay_->setEnabled(normal && gosterilenAy_ <= 11);
}

void Form_Per_Maas_Ayrinti::tip666_Goruntu_Hazirla() {
  // Looks at the month of calculation, whichever month is shown. The result row is read only when
  // the person has the flag.
  bool var = false;
  std::optional<Kayit> sonuc;
  try {
    const std::optional<Kayit> p = KisiSatiri(donem().BordroDb, QStringLiteral("Personel_Genel"), perNo_, hesapAyi_);
    var = p && p->bayrak(QStringLiteral("Per_666"));
    if (var) sonuc = KisiSatiri(donem().BordroDb, QStringLiteral("Personel_Aylik_Hesap"), perNo_, hesapAyi_);
  } catch (const std::exception&) {
    var = false;  // shown as for a person without the flag
  }
  for (QWidget* w : {static_cast<QWidget*>(Text7_), static_cast<QWidget*>(Text8_), static_cast<QWidget*>(lbl666Ucret_),
                     static_cast<QWidget*>(lbl666Tazminat_)})
    w->setVisible(var);
  if (!var) return;
  // Without the flag, filling these boxes would copy their amounts into earnings rows 0 and 1 and
  // mark the form as edited.
  yukleniyor_ = true;
  yaz(Text7_, sonuc ? sonuc->deger(QStringLiteral("Per_Tutar")) : QVariant());
  yaz(Text8_, sonuc ? sonuc->deger(QStringLiteral("Per_EkTutar")) : QVariant());
  yukleniyor_ = false;
}

// ---- personnel fields -------------------------------------------------------------------------------

void Form_Per_Maas_Ayrinti::Temizle() {
  // Date boxes need clearDate and are therefore tested before the general line edit. Combo boxes
  // go back to their first item, or to no selection when the list is empty. The red mark is
  // removed with the value.
  for (QWidget* w : alanlar_) {
    if (auto* k = qobject_cast<QComboBox*>(w))
      k->setCurrentIndex(k->count() > 0 ? 0 : -1);
    else if (auto* k = qobject_cast<mvx::ui::MaskedDateEdit*>(w))
      k->clearDate();
    else if (auto* k = qobject_cast<QCheckBox*>(w))
      k->setChecked(false);
    else if (auto* k = qobject_cast<QLineEdit*>(w))
      k->clear();
    renk(w, false);
  }
}

void Form_Per_Maas_Ayrinti::listeleriDoldur() {
  auto doldur = [&](const char* ad, const QStringList& ogeler) {
    auto* k = static_cast<QComboBox*>(alanlar_.value(QString::fromLatin1(ad)));
    // Emptying the list also drops an item that was added for a stored value of the person shown
    // before. PersonelBilgileriniGoster forgets those positions in ekOge_ at the same time.
    k->clear();
    k->addItems(ogeler);
    k->setMinimumWidth(k->sizeHint().width());
  };
  QStringList gorevler, sendikalar;
  try {
    // A list that cannot be read does not stop the loading. The duties then stay empty, and the
    // unions get a single blank item.
    gorevler = GorevListesi(donem().SabitDb, donem().GorevGrubu);
  } catch (const std::exception&) {
  }
  try {
    sendikalar = SendikaListesi(donem().SabitDb);
  } catch (const std::exception&) {
    sendikalar = {QString()};
  }
  doldur("W_Per_Gorevi", gorevler);
  doldur("W_Per_Medeni", MedeniHalListesi());
  doldur("W_Per_Es_Durumu", EsDurumuListesi());
  doldur("W_Per_KadroDurumu", MGenel::IslemKodlari());
  doldur("W_Per_SakatlikDerecesi", SakatlikListesi());
  doldur("W_Per_Sendika_Adi", sendikalar);
  doldur("W_Per_Oyak_Kesinti_Kodu", OyakListesi());
  for (int k = 1; k <= 6; ++k)
    doldur(QStringLiteral("W_Per_Yabanci_Dil_Goster%1").arg(k == 1 ? QString() : QString::number(k)).toLatin1().constData(),
           MGenel::DilSeviyeleri());
}

// Fills the personnel fields of the shown person. Everything is emptied first, so without a person
// or without a row the fields stay blank and hold nothing of the person before. Expects to be
// called while yukleniyor_ is set.
void Form_Per_Maas_Ayrinti::PersonelBilgileriniGoster(int ay) {
  const Donem& donem = this->donem();
  listeleriDoldur();
  ekOge_.clear();
  Temizle();
  personel_.reset();
  oncekiPersonel_.reset();
  personelTuru_ = 0;
  yuklenenPersonel_.reset();
  if (perNo_ <= 0) return;  // nobody shown
  personel_ = KisiSatiri(donem.BordroDb, QStringLiteral("Personel_Genel"), perNo_, ay);
  // The row is kept in two forms. personel_ feeds the boxes by column name, and yuklenenPersonel_
  // is the state as loaded, which the save uses to notice changes made by another user.
  yuklenenPersonel_ = Personel::PersonelOku(donem.BordroDb, perNo_, ay);
  // The previous month is needed for the red marks only, so it is read just for normal results in
  // the month of calculation and from month 2 on.
  if (ay == hesapAyi_ && ay >= 2 && !KistelEkrani(formAdi_) && !FarkEkrani(formAdi_))
    oncekiPersonel_ = KisiSatiri(donem.BordroDb, QStringLiteral("Personel_Genel"), perNo_, ay - 1);
  if (!personel_) return;
  const Kayit& p = *personel_;
  kimlikNo_ = p.metin(QStringLiteral("Per_TckimlikNo"));
  vergiNo_ = p.metin(QStringLiteral("Per_Vergi_No"));
  perGorev_ = p.metin(QStringLiteral("Per_Gorev"));
  dblTorbaKadro_ = p.bayrak(QStringLiteral("Per_TorbaKadro"));
  // Decides which rows count in the totals and how the rows are named, so it has to be known
  // before the amounts are filled.
  personelTuru_ = int(p.tutar(QStringLiteral("Per_Ucretli")).wholePart());
  perAdiSoyadi_ = (p.metin(QStringLiteral("Per_Ad")) + u' ' + p.metin(QStringLiteral("Per_Soyad"))).trimmed();
  kisiEtiketi();

  for (const PersonelAlani& a : PersonelAlanlari()) {
    QWidget* w = alanlar_.value(a.kontrol);
    if (!w) continue;
    if (auto* k = qobject_cast<QComboBox*>(w)) {
      QStringList ogeler;
      for (int i = 0; i < k->count(); ++i) ogeler << k->itemText(i);
      // A negative answer means that the stored text is not among the items now in the list.
      const int yer = ListeYeri(ogeler, p, a);
      if (yer >= 0) {
        k->setCurrentIndex(yer);
      } else {
        // A stored value that is no item of the list is shown and kept as it is.
        k->addItem(p.metin(a.sutun));
        k->setMinimumWidth(k->sizeHint().width());
        k->setCurrentIndex(k->count() - 1);
        // The position is remembered so that alanDegerleri can recognise the added item and write
        // the stored value back unchanged.
        ekOge_.insert(a.kontrol, k->count() - 1);
      }
    } else if (auto* k = qobject_cast<mvx::ui::MaskedDateEdit*>(w)) {
      const QDate t = p.tarih(a.sutun);
      k->setDate(t.isValid() ? std::optional<QDate>(t) : std::nullopt);
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
      k->setChecked(p.bayrak(a.sutun));
    } else if (auto* k = qobject_cast<NumberEdit*>(w)) {
      // An amount box is a line edit too, so it has to be tested before the general case below,
      // which would set plain text.
      k->setAmount(p.tutar(a.sutun));
    } else if (auto* k = qobject_cast<QLineEdit*>(w)) {
      k->setText(AlanMetni(p, a));
    }
  }
  // Runs after all fields are filled, because it needs grade, step and duty together. It replaces
  // the indicators just loaded with those that follow from these fields.
  gostergeleriHesapla(true, true);
  if (oncekiPersonel_) {
    for (const PersonelAlani& a : PersonelAlanlari()) {
      QWidget* w = alanlar_.value(a.kontrol);
      if (!w) continue;
      QString gosterilen;
      if (auto* k = qobject_cast<QComboBox*>(w))
        gosterilen = k->currentText();
      else if (auto* k = qobject_cast<QLineEdit*>(w))
        gosterilen = k->text();
      // Compares the field with the month before. For a check box the shown text is empty, so the
      // two rows are all that AlanFarkli can go by.
      renk(w, AlanFarkli(a, *oncekiPersonel_, p, gosterilen));
    }
  }
}

void Form_Per_Maas_Ayrinti::gostergeleriHesapla(bool fiili, bool emekli) {
  // Computes the indicators for the actual grade, the pension grade or both, as the two flags ask.
  // The boxes are found by name and the results are written as text, which also happens when the
  // program changes grade, step or duty.
  auto metin = [&](const char* ad) { return static_cast<QLineEdit*>(alanlar_.value(QString::fromLatin1(ad)))->text(); };
  auto ata = [&](const char* ad, const QString& t) { static_cast<QLineEdit*>(alanlar_.value(QString::fromLatin1(ad)))->setText(t); };
  const QString gorev = static_cast<QComboBox*>(alanlar_.value(QStringLiteral("W_Per_Gorevi")))->currentText();
  const Donem& donem = this->donem();
  const int derece = int(roundToLongBankers(Val(metin("W_Per_Derece"))));
  try {
    if (fiili) {
      // Both grade and step are needed. If either is missing, both indicators are emptied so that
      // no figure of an earlier grade is left standing.
      if (metin("W_Per_Derece").isEmpty() || metin("W_Per_Kademe").isEmpty()) {
        ata("W_Per_Gosterge", {});
        ata("W_Per_Ek_G", {});
      } else {
        const int kademe = int(roundToLongBankers(Val(metin("W_Per_Kademe"))));
        ata("W_Per_Gosterge", QString::number(Personel::Motor::Gosterge(donem, derece, kademe)));
        ata("W_Per_Ek_G", QString::number(Personel::Motor::EkGosterge(donem, derece, gorev)));
      }
    }
    if (emekli) {
      if (metin("W_Per_K_Der").isEmpty() || metin("W_Per_K_Kad").isEmpty()) {
        ata("W_Per_Muk_Gostergesi", {});
        ata("W_Per_Muk_EkGos", {});
      } else {
        const int kDerece = int(roundToLongBankers(Val(metin("W_Per_K_Der"))));
        const int kKademe = int(roundToLongBankers(Val(metin("W_Per_K_Kad"))));
        // With this constant set, the additional indicator of the pension side follows the actual
        // grade, unless the person is marked Per_TorbaKadro. With actual grade 3 and pension grade
        // 1 it is looked up for grade 3, while the plain indicator still uses grade 1.
        const bool fiiliDereceden = sabit_ && sabit_->Sb_EmEkGos_FiilDer_Al && !dblTorbaKadro_;
        ata("W_Per_Muk_Gostergesi", QString::number(Personel::Motor::Gosterge(donem, kDerece, kKademe)));
        ata("W_Per_Muk_EkGos", QString::number(Personel::Motor::EkGosterge(donem, fiiliDereceden ? derece : kDerece, gorev)));
      }
    }
  } catch (const std::exception& e) {
    // An error ends the calculation for both sides. Boxes not yet written keep the values they
    // had.
    mvx::ui::warning(HataMetni(e), QStringLiteral("Uyarı"), this);
  }
}

// Handles a changed grade for either side. It checks the limit, keeps the step box in line with
// the grade and then computes only the indicators of that side. A month being loaded is left
// alone.
void Form_Per_Maas_Ayrinti::dereceDegisti(bool emekli) {
  if (yukleniyor_) return;
  auto* kutu = static_cast<QLineEdit*>(alanlar_.value(emekli ? QStringLiteral("W_Per_K_Der") : QStringLiteral("W_Per_Derece")));
  // Grade 20 is still accepted and 21 is refused. The typed text stays in the box and the
  // indicators are not computed until it is corrected.
  if (MGenel::NullToCurrency(kutu->text()) > Para(20)) {
    mvx::ui::warning(QStringLiteral("20 'den büyük derece giremezsiniz !"), QStringLiteral("Uyarı"), this);
    kutu->setFocus();
    return;
  }
  auto* kademe = static_cast<QLineEdit*>(alanlar_.value(emekli ? QStringLiteral("W_Per_K_Kad") : QStringLiteral("W_Per_Kademe")));
  if (kutu->text().isEmpty()) {
    // Setting the step would otherwise start gostergeleriHesapla through its own signal, and the
    // same calculation follows a few lines below.
    const QSignalBlocker b(kademe);
    kademe->setText(QStringLiteral("0"));
  }
  // A step makes no sense without a grade. The second test keeps the step closed when the grade
  // box itself is locked.
  kademe->setEnabled(!kutu->text().isEmpty() && kutu->isEnabled());
  gostergeleriHesapla(!emekli, emekli);
}

// Turns the controls into pairs of column and value for the save. Each kind of control has its own
// form of storing, and the order of the type tests matters as it does when the fields are filled.
QList<std::pair<QString, QVariant>> Form_Per_Maas_Ayrinti::alanDegerleri() const {
  QList<std::pair<QString, QVariant>> d;
  for (const PersonelAlani& a : PersonelAlanlari()) {
    QWidget* w = alanlar_.value(a.kontrol);
    if (!w) continue;
    if (auto* k = qobject_cast<QComboBox*>(w)) {
      const bool ek = ekOge_.contains(a.kontrol) && ekOge_.value(a.kontrol) == k->currentIndex();
      if (ek && personel_) {
        d.append({a.sutun, personel_->deger(a.sutun)});  // kept as stored
        continue;
      }
      // No selection is treated as the first item, so the index stored is not negative.
      const int i = std::max(k->currentIndex(), 0);
      switch (a.tur) {
        case AlanTuru::EsDurumu:
          d.append({a.sutun, i});
          break;
        case AlanTuru::OyakKodu:
          d.append({a.sutun, i});
          // One control fills two columns. Code 0 stores false in Per_Oyak_Varmi, and any code
          // from 1 on stores true.
          d.append({QStringLiteral("Per_Oyak_Varmi"), i >= 1});
          break;
        case AlanTuru::DilSeviyesi:
          // Only the first two characters of the item are stored as the level, not the whole text
          // of the list.
          d.append({a.sutun, k->currentText().left(2)});
          break;
        default:
          d.append({a.sutun, k->currentText()});
      }
    } else if (auto* k = qobject_cast<mvx::ui::MaskedDateEdit*>(w)) {
      const std::optional<QDate> t = k->date();
      // An empty date is stored as an invalid value and not as some default day.
      d.append({a.sutun, t ? QVariant(*t) : QVariant()});
    } else if (auto* k = qobject_cast<QCheckBox*>(w)) {
      d.append({a.sutun, k->isChecked()});
    } else if (auto* k = qobject_cast<NumberEdit*>(w)) {
      d.append({a.sutun, KutuDegeri(k->text()).toDouble()});
    } else if (auto* k = qobject_cast<QLineEdit*>(w)) {
      d.append({a.sutun, KutuKayitDegeri(a.tur, k->text())});
    }
  }
  return d;
}

// Stops at the first date that fails its test, tells the user and puts the cursor there. Nothing
// may be written while this returns false.
bool Form_Per_Maas_Ayrinti::tarihlerGecerli() {
  for (QWidget* w : alanlar_)
    if (auto* k = qobject_cast<mvx::ui::MaskedDateEdit*>(w); k && !k->passesLeaveTest()) {
      mvx::ui::warning(mvx::ui::MaskedDateEdit::kWrongDateText, mvx::ui::MaskedDateEdit::kWrongDateTitle, this);
      // A date of the language levels sits in a panel that is a window of its own. The panel is
      // opened first, since a hidden box cannot take the focus.
      if (k->window() != this) detayAc(fraYabanciDil_, Cmd_Yabanci_Dil_);
      k->setFocus();
      return false;
    }
  return true;
}

// Gives the saves and the recalculation what they need to check that the number still belongs to
// the person shown.
Numaralama::Yukleme Form_Per_Maas_Ayrinti::kayitYuklemesi() const {
  // His identity as read where he has a row: the number is his in every month while it is his there.
  if (kimlikKisi_) {
    Cakisma::Kisi k = *kimlikKisi_;
    // The identity may come from another month, so it is combined with the number now on the
    // screen.
    k.siraNo = perNo_;
    return Numaralama::Kimlikle({k});
  }
  // Nobody was read from a row, so there is no identity to check. The numbering seen at the last
  // reading is handed over with an empty list of persons.
  return Numaralama::Yukleme{gosterimKusagi_, {}};
}

// Common end of both saves. Without duzeltme only the personnel fields are written. With it, the
// corrections of the result are written too, and saklanan receives the stored totals. It returns
// true only when the save went through, so callers may clear their changed state on true alone.
bool Form_Per_Maas_Ayrinti::alanlariKaydet(const Duzeltme* duzeltme, Toplamlar* saklanan) {
  if (kimseYok_) return false;
  if (!tarihlerGecerli()) return false;
  if (auto* oran = qobject_cast<QLineEdit*>(alanlar_.value(QStringLiteral("W_Per_Maas_Orani")));
      oran && !mvx::common::maasOraniEsasiGecerli(oran->text().trimmed())) {
    mvx::ui::showMessage({mvx::common::kMaasOraniEsasiHatasi, QStringLiteral("Uyarı"), mvx::ui::Icon::Warning}, this);
    oran->setFocus();
    return false;
  }
  const QString rutin =
      kRutin + (duzeltme ? QStringLiteral(":Cmd_Save_Click") : QStringLiteral(":Cmd_Save_Gelir_Click"));
  // Defined as a function because it runs in one of two places: alone when there is no personnel
  // row, or inside the save of the fields so that both succeed or fail together.
  auto duzeltmeleriYaz = [&] {
    const Toplamlar t = DuzeltmeleriKaydet(donem(), SonucTablosu(formAdi_), kayitYuklemesi(), perNo_, gosterilenAy_,
                                           *duzeltme, sonucYuklendi_);
    if (saklanan) *saklanan = t;
  };
  // Called only after the writing has succeeded. Clearing the flag earlier would lose the user's
  // edits from the save question if the writing failed.
  auto duzeltmelerYazildi = [&] {
    if (!duzeltme) return;
    tutarDegisti_ = false;
    lblDuzeltme_->show();
  };
  if (!yuklenenPersonel_) {
    // No personnel row shown: the corrections alone.
    if (duzeltme && !Komut::Calistir(rutin, duzeltmeleriYaz, Komut::HataDavranisi::DevamEdilebilir, this)) return false;
    duzeltmelerYazildi();
    return true;
  }
  // The corrections and the fields are one save: both are written after the check that the
  // person's row is still his, in one unit of work, or neither is.
  AlanKaydi sonuc = AlanKaydi::SatirYok;
  // The controls are read inside the command, and the row as loaded goes along. A difference
  // between that row and the database shows a change by somebody else, and the user is then asked
  // through EkranSorusu.
  const bool tamam = Komut::Calistir(rutin, [&] {
    sonuc = PersonelAlanlariniKaydet(donem(), perNo_, gosterilenAy_, alanDegerleri(), *yuklenenPersonel_,
                                     Cakisma::EkranSorusu(this),
                                     duzeltme ? std::function<void()>(duzeltmeleriYaz) : std::function<void()>());
  }, Komut::HataDavranisi::DevamEdilebilir, this);
  if (!tamam) return false;
  if (sonuc == AlanKaydi::SatirYok) {
    // Nothing was written: the person's row of the month is gone or his number is now another
    // person's (another user deleted or renumbered, or a transfer moved him). What was typed
    // stays unless the month is read anew.
    if (Cakisma::SatirYokSorusu(this, donem().BordroDb, Personel::KisiOlarak(*yuklenenPersonel_),
                                QStringLiteral("Ekrandaki bilgiler"), perAdiSoyadi_))
      AyiGoster(gosterilenAy_);
    return false;
  }
  // Reached when the fields were saved or when the user gave way to the other values. In both
  // cases no unsaved field remains on the screen.
  alanDegisti_ = false;
  switch (sonuc) {
    case AlanKaydi::Kaydedildi: {
      duzeltmelerYazildi();
      const qint32 kaydedilen = perNo_;
      // His row as saved, read where he is now: numbers another copy moved since the save are
      // followed, never the new holder of his number taken for him.
      bool izle = false;
      const QString okuma = kRutin + QStringLiteral(":Cmd_Save_Gelir_Click");
      Komut::Calistir(okuma, [&] {
        std::optional<Personel::PersonelGenel> okunan;
        Cakisma::Kisi aranan = kisi_;
        aranan.ay = gosterilenAy_;
        const Numaralama::KisiYeri yer = Numaralama::KisiyiYenidenYukle(donem().BordroDb, aranan, [&](qint32 no) {
          // The fresh reading becomes the new state as loaded. If the old one were kept, the next
          // save would take this save for a change by another user.
          okunan = Personel::PersonelOku(donem().BordroDb, no, gosterilenAy_);
          Numaralama::Yukleme y{Numaralama::Kusak(donem().BordroDb), {}};
          if (okunan) y.kisiler << Personel::KisiOlarak(*okunan);
          return y;
        }, okuma);
        // Still at the same number, so the new row can serve for the next save. Otherwise the
        // screen is shown anew after the command has ended, not from inside it.
        if (yer.no == perNo_ && okunan)
          yuklenenPersonel_ = okunan;
        else
          izle = true;
      }, Komut::HataDavranisi::Uyari, this);
      // An open personnel entry form showing him reads him again.
      Personel::personelBildirimi().kaydedildi(kaydedilen, gosterilenAy_);
      // Moved or gone since the save: the screen follows him or shows nobody.
      if (izle) AyiGoster(gosterilenAy_);
      return true;
    }
    case AlanKaydi::Vazgecildi:
      // The other user's values stand: the month is shown as stored now.
      AyiGoster(gosterilenAy_);
      // The save did not take place, so the caller must not report success or go on leaving the
      // month.
      return false;
    case AlanKaydi::SatirYok:
      break;
  }
  return false;
}

// Saves the personnel fields alone. It is refused outside the month of calculation, and the result
// tells the save question whether leaving may go on.
bool Form_Per_Maas_Ayrinti::Cmd_Save_Gelir_Click() {
  if (!davranis_->requireWriteRight()) return false;
  if (kimseYok_) return false;  // nobody on the screen
  if (gosterilenAy_ != hesapAyi_) {
    mvx::ui::info(kSadeceAktifAy, QStringLiteral("Bilgi"), this);
    return false;
  }
  mvx::ui::BusyCursor bekle;
  if (!alanlariKaydet()) return false;
  // Changed amounts are not written by this save. While there are any, the form stays marked as
  // changed, so that the user is still asked about them.
  if (!tutarDegisti_) davranis_->setChanged(false);
  return true;
}

void Form_Per_Maas_Ayrinti::IcraDegerleriniAl(double nafaka, double icra, double toplam, double) {
  static_cast<NumberEdit*>(alanlar_.value(QStringLiteral("W_Per_Nafaka")))->setValue(nafaka);
  static_cast<NumberEdit*>(alanlar_.value(QStringLiteral("W_Per_Icra")))->setValue(icra);
  static_cast<NumberEdit*>(alanlar_.value(QStringLiteral("W_Per_Icra_Top")))->setValue(toplam);
  // Has to be called by hand. These boxes report typing only, and a value set by the program would
  // not mark the fields as changed.
  degisti(false);
  if (kimseYok_) return;
  // The garnishment entry has stored these sums: the row as loaded takes them, so that the next
  // save neither writes them again nor takes that write for another user's change.
  if (!yuklenenPersonel_) return;
  Komut::Calistir(kRutin + QStringLiteral(":IcraDegerleriniAl"), [&] {
    // The row is read back instead of using the arguments, because it also holds Per_Icra_Odenen,
    // and the loaded state must equal what is stored. Only the four garnishment and alimony
    // columns are taken over, so a change by another user in a different column is still noticed.
    const std::optional<Personel::PersonelGenel> saklanan = Personel::PersonelOku(donem().BordroDb, perNo_, gosterilenAy_);
    if (!saklanan) return;
    yuklenenPersonel_->Per_Icra = saklanan->Per_Icra;
    yuklenenPersonel_->Per_Icra_Top = saklanan->Per_Icra_Top;
    yuklenenPersonel_->Per_Icra_Odenen = saklanan->Per_Icra_Odenen;
    yuklenenPersonel_->Per_Nafaka = saklanan->Per_Nafaka;
  }, Komut::HataDavranisi::Uyari, this);
}

// ---- editing amounts ------------------------------------------------------------------------------

void Form_Per_Maas_Ayrinti::degisti(bool tutar) {
  // Changes made while loading are not the user's and are dropped. Otherwise the flag chosen by
  // tutar records what kind of edit it was, and the save handler picks the right save by it.
  if (yukleniyor_ || davranis_->isLoading()) return;
  (tutar ? tutarDegisti_ : alanDegisti_) = true;
  davranis_->markChanged();
}

// Takes a snapshot of all rows of both frames, hidden rows included. Totals on the screen and
// totals of the save are made from the same kind of snapshot.
Kutular Form_Per_Maas_Ayrinti::kutular() const {
  Kutular k;
  for (int i = 0; i < kKazancSayisi; ++i) k.kazanc[size_t(i)] = kutu(Text1_[size_t(i)]);
  for (int i = 0; i < kKesintiSayisi; ++i) k.kesinti[size_t(i)] = kutu(Text2_[size_t(i)]);
  return k;
}

// From the first edit on, the totals are computed from the boxes and replace the stored ones shown
// at loading. They are plain sums, so no tax or premium is worked out again.
void Form_Per_Maas_Ayrinti::toplamlariYaz() {
  const Toplamlar t = KutuToplamlari(kutular(), personelTuru_, formAdi_);
  LblGelirlerToplami_->setText(tutarMetni(t.gelirler));
  LblKesintilerToplami_->setText(tutarMetni(t.kesintiler));
  LblNetToplami_->setText(tutarMetni(t.net));
}

void Form_Per_Maas_Ayrinti::kazancDegisti(int satir) {
  if (yukleniyor_) return;
  degisti(true);
  toplamlariYaz();
  // Some earnings have a matching deduction that must show the same amount. Setting it triggers
  // kesintiDegisti, which looks back at this row, finds equal texts and stops. Without the
  // comparison the two handlers would keep calling each other.
  if (const std::optional<int> d = EslesenKesinti(satir); d && Text2_[size_t(*d)]->text() != Text1_[size_t(satir)]->text())
    Text2_[size_t(*d)]->setText(Text1_[size_t(satir)]->text());
}

void Form_Per_Maas_Ayrinti::kesintiDegisti(int satir) {
  if (yukleniyor_) return;
  degisti(true);
  if (satir == 0 || satir == 1) {
    // The sum is written with signals blocked, so that row kToplamGelirVergisiSatiri does not
    // start this handler again for itself. The totals are refreshed once, just below.
    const QSignalBlocker b(Text2_[kToplamGelirVergisiSatiri]);
    Text2_[kToplamGelirVergisiSatiri]->setAmount(kutu(Text2_[0]) + kutu(Text2_[1]));
  }
  toplamlariYaz();
  if (const std::optional<int> k = EslesenKazanc(satir); k && Text1_[size_t(*k)]->text() != Text2_[size_t(satir)]->text())
    Text1_[size_t(*k)]->setText(Text2_[size_t(satir)]->text());
}

// Called for each change in a detail panel. It adds up the boxes of that panel and sets the
// summary row, whose own signal then marks the edit and refreshes the totals.
void Form_Per_Maas_Ayrinti::detayDegisti(QWidget* ozet, const QList<NumberEdit*>& kutular) {
  if (yukleniyor_) return;
  QStringList metinler;
  for (NumberEdit* k : kutular) metinler << k->text();
  static_cast<NumberEdit*>(ozet)->setAmount(DetayToplami(metinler));
}

// Renews the red mark when the user leaves a box, so the colour does not flicker with each key.
// Boxes that are read-only are passed over.
void Form_Per_Maas_Ayrinti::kutudanCikildi(NumberEdit* kutu) {
  if (yukleniyor_ || kutu->isReadOnly()) return;
  const bool farkli = oncekiAyaGoreFarkli(kutu->property("sutun").toString(), kutu->text());
  renk(kutu, farkli);
  // Earnings row 6 and deductions row 5 share their colour. Leaving either one colours both, as
  // only the box that was left sends this signal.
  if (kutu == Text1_[6]) renk(Text2_[5], farkli);
  if (kutu == Text2_[5]) renk(Text1_[6], farkli);
}

// ---- commands ---------------------------------------------------------------------------------------

bool Form_Per_Maas_Ayrinti::Cmd_Save_Click() {
  // The three refusals come before anything is gathered: no write right, nobody on the screen, or
  // a month other than the month of calculation. Each returns false, so a save question that led
  // here does not let the user leave.
  if (!davranis_->requireWriteRight()) return false;
  if (kimseYok_) return false;  // nobody on the screen
  if (gosterilenAy_ != hesapAyi_) {
    mvx::ui::info(kSadeceHesapAyi, QStringLiteral("Bilgi"), this);
    return false;
  }
  if (!tarihlerGecerli()) return false;
  mvx::ui::BusyCursor bekle;
  Duzeltme d;
  // Collects a box only if it has a column. Summary rows without one are left out, and their parts
  // are collected from the detail panels instead.
  auto ekle = [&](QLineEdit* k) {
    const QString sutun = k->property("sutun").toString().trimmed();
    if (!sutun.isEmpty()) d.sutunlar.append({sutun, kutu(k)});
  };
  for (NumberEdit* k : Text1_) ekle(k);
  for (NumberEdit* k : Text2_) ekle(k);
  for (NumberEdit* k : Text3_) ekle(k);
  for (NumberEdit* k : Text6_) ekle(k);
  for (NumberEdit* k : Text5_) ekle(k);
  // Earnings row 16 is passed a second time under its own member, apart from the list of columns.
  d.ohalTazminati = kutu(Text1_[16]);
  // The whole set of boxes goes along with the personnel type and form name, because the stored
  // totals depend on which rows count for them.
  d.kutular = kutular();
  d.personelTuru = personelTuru_;
  d.formAdi = formAdi_;
  Toplamlar saklanan;
  // On failure the form stays marked as changed and the typed amounts remain, so the user can try
  // again.
  if (!alanlariKaydet(&d, &saklanan)) return false;
  davranis_->setChanged(false);
  // What the save stored, the totals as the boxes make them.
  mvx::ui::info(QStringLiteral("Düzeltmeler kaydedildi.\n\nGelirler Toplamı: %1\nKesintiler Toplamı: %2\nNet Ele Geçen: %3")
                    .arg(tutarMetni(saklanan.gelirler), tutarMetni(saklanan.kesintiler), tutarMetni(saklanan.net)),
                QStringLiteral("Bilgi"), this);
  return true;
}

// Recalculates the person for the month of calculation. Before the engine is called, open edits
// are settled, the person is looked up again at his present number, and the loss of manual
// corrections is confirmed. Afterwards the month is read anew in every case, so the screen shows
// what is stored.
void Form_Per_Maas_Ayrinti::Cmd_Hesap_Click() {
  if (!davranis_->requireWriteRight()) return;
  if (kimseYok_) return;  // nobody on the screen
  // Unsaved edits are lost with the recalculation: the save question first.
  if (!davranis_->confirmLeave()) return;
  // The number calculated is his: when another copy moved the numbers since he was shown, the
  // screen follows him first (or shows nobody), never calculating the new holder of his number.
  try {
    Cakisma::Kisi aranan = kisi_;
    aranan.ay = gosterilenAy_;
    const Numaralama::KisiYeri yer = Numaralama::KisiYeriBul(donem().BordroDb, aranan);
    // The month is shown again when he has another number or when somebody else now holds his. If
    // he is merely absent and the number is free, the calculation goes on with the number as it
    // is. After a move, perNo_ already holds the new number for the steps below.
    if (yer.kaydi() && (yer.no || !yer.kayan->numaradaki.isEmpty())) {
      AyiGoster(gosterilenAy_);
      if (kimseYok_) return;
    }
  } catch (const std::exception& e) {
    // If the number cannot be checked, nothing is calculated, because it might belong to another
    // person.
    mvx::ui::warning(HataMetni(e), QStringLiteral("Uyarı"), this);
    return;
  }
  try {
    if (DuzeltilmisMi(donem(), SonucTablosu(formAdi_), perNo_, hesapAyi_)) {
      mvx::ui::MessageRequest soru;
      soru.text = QStringLiteral("%1 nolu personelin hesap sonuçlarında elle yapılmış düzeltmeler var.\n"
                                 "Yeniden hesaplanırsa bu düzeltmeler kaybolacaktır. Devam etmek istiyor musunuz?")
                      .arg(perNo_);
      soru.title = QStringLiteral("Dikkat");
      soru.icon = mvx::ui::Icon::Question;
      soru.buttons = mvx::ui::Buttons::YesNo;
      // The answer preselected is No, so a quick press of Enter keeps the corrections.
      soru.defaultAnswer = mvx::ui::Answer::No;
      if (mvx::ui::showMessage(soru, this) != mvx::ui::Answer::Yes) return;
    }
  } catch (const std::exception&) {
    // Without the marks nothing is known to be lost.
  }
  YenidenHesapIstegi istek;
  istek.perNo = perNo_;
  istek.hesapAyi = hesapAyi_;
  istek.formAdi = formAdi_;
  istek.ayGun = ayGun_;
  istek.farkGun = farkGun_;
  istek.agiGvKontroluYapma = agiGvKontroluYapma_;
  istek.yukleme = kayitYuklemesi();
  // A pending promotion is applied as a run applies it: with the program's promotion calculator.
  const std::shared_ptr<Hesaplama::TerfiHesaplayici> terfi = MaasHesabi::TerfiHesaplayiciYap();
  // The request holds only a bare pointer. The local shared pointer has to live until
  // KisiyiYenidenHesapla has returned.
  istek.terfiHesaplayici = terfi.get();
  HesapDurumu sonuc = HesapDurumu::Yazildi;
  // Kept apart from sonuc, which already starts as Yazildi. Without it a calculation that threw
  // would look like one that was written.
  bool hesaplandi = false;
  {
    mvx::ui::BusyCursor bekle;
    try {
      sonuc = KisiyiYenidenHesapla(donem(), istek);
      hesaplandi = true;
    } catch (const IsHatasi& e) {
      // An error from loading the month's constants is recognised by the name of the routine that
      // raised it, and its message is shown as it is. If that name changes, the case falls into
      // the general message below.
      if (e.rutin() == QLatin1String("Hesaplama:AySabitleriniYukle")) {
        mvx::ui::info(e.mesaj(), {}, this);
      } else {
        mvx::ui::MessageRequest m;
        m.text = QStringLiteral("%1 nolu personelin hesaplarında beklenmeyen bir hata oluştu.\n"
                                "Personel ve Sabit Bilgi kayıtlarınızı kontrol edip tekrar deneyiniz.\n\n%2")
                     .arg(perNo_)
                     .arg(e.mesaj());
        m.title = QStringLiteral("HATA");
        m.icon = mvx::ui::Icon::Information;
        mvx::ui::showMessage(m, this);
      }
    } catch (const std::exception& e) {
      mvx::ui::info(QStringLiteral("%1 nolu personelin hesaplarında beklenmeyen bir hata oluştu.\n"
                                   "Personel ve Sabit Bilgi kayıtlarınızı kontrol edip tekrar deneyiniz.\n\n%2")
                        .arg(perNo_)
                        .arg(HataMetni(e)),
                    QStringLiteral("HATA"), this);
    }
  }
  if (hesaplandi && sonuc != HesapDurumu::Yazildi)
    mvx::ui::info(HesapDurumuMesaji(sonuc, perNo_, hesapAyi_), QStringLiteral("Bilgi"), this);
  // Shown again after a failure too, so the boxes agree with the database. The view returns to the
  // two result frames.
  AyiGoster(hesapAyi_);
  GorunumSec(Gorunum::MaasBilgileri);
}

void Form_Per_Maas_Ayrinti::CmdPrint_Click() {
  if (kimseYok_) return;  // nobody on the screen
  // Prints the month on the screen, which may be another than the month of calculation. ekranAc
  // does nothing when the screen shows another institution.
  ekranAc(QStringLiteral("frmKisiselBordro"), {{QStringLiteral("PerNo"), perNo_},
                                               {QStringLiteral("PerAdiSoyadi"), perAdiSoyadi_},
                                               {QStringLiteral("SonucAyi"), gosterilenAy_},
                                               {QStringLiteral("FORM_ADI"), formAdi_}});
}

// Moves to the neighbour in the opener's list and shows his month of calculation, even if another
// month was on the screen before. It returns false and changes nothing when there is no list, the
// user stays, or the list has ended.
bool Form_Per_Maas_Ayrinti::kisiyeGec(bool sonraki) {
  if (!gezgin_) return false;
  if (!davranis_->confirmLeave()) return false;
  // The question about unsaved edits comes before this step. If it came later, the list would
  // already point to the next person while the screen still showed the old one.
  if (!(sonraki ? gezgin_->sonraki() : gezgin_->onceki())) return false;
  perNo_ = gezgin_->siraNo();
  kisi_ = Cakisma::Kisi{perNo_, hesapAyi_, {}, {}, {}};  // the list's number: its holder
  kimseYok_ = false;
  perAdiSoyadi_ = (gezgin_->ad() + u' ' + gezgin_->soyad()).trimmed();
  // The list gives no duty. It is emptied here so that the label does not join the new name with
  // the old duty, and it is filled when his row is read.
  perGorev_.clear();
  HesapAyiniGoster();
  return true;
}

void Form_Per_Maas_Ayrinti::Cmd_On_Per_Click() { kisiyeGec(false); }

void Form_Per_Maas_Ayrinti::Cmd_Sonra_Per_Click() { kisiyeGec(true); }

void Form_Per_Maas_Ayrinti::Cmd_On_Ay_Click() {
  // The range is tested again because it must hold even if the button's state is not up to date.
  // From month 13 the screen goes to 12. The question about unsaved edits comes last, so it is not
  // asked at the end of the range.
  if (gosterilenAy_ < 2 || gosterilenAy_ > 13 || !davranis_->confirmLeave()) return;
  AyiGoster(gosterilenAy_ - 1);
}

void Form_Per_Maas_Ayrinti::Cmd_Son_Ay_Click() {
  // Month 12 is the last one reached by going forward, in line with ayDugmeleriniAyarla. The
  // user's refusal to leave keeps the present month.
  if (gosterilenAy_ > 11 || !davranis_->confirmLeave()) return;
  AyiGoster(gosterilenAy_ + 1);
}
