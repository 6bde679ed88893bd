/*
 * Lets the user choose a personnel group and the kinds of pay to count, works out the month's
 * figures and prints them as a notice. The constructor builds the widgets, fills them from the
 * period and then clears yukleniyor_, which until then keeps two of the change handlers quiet. A
 * calculation passes donem_ and the options to TahakkukBildirimi and writes the result into the
 * boxes and the grid. Printing reads those widgets back, so a calculation has to come first, and
 * an option changed since then does not show in the figures.
 */
#include "vouchers/ekran/Form_Per_Tahakkuk_Bildirimi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/ListeBilgileri.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "common/ekran/Komut.h"
#include "engine/SecimListeleri.h"
#include "payrolls/BordroOrtak.h"
#include "payrolls/ekran/BordroKutulari.h"
#include "platform/grid/view/GridView.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/NumberEdit.h"

using namespace EkranOrtak;
namespace ui = mvx::ui;
using namespace TahakkukBildirimi;

// olustur() comes before everything that needs a widget: FormBehavior, the F7 lookup and the fills
// below. donem_ is a copy taken when the form is made, so a later change of the period in durum()
// does not reach an open form.
Form_Per_Tahakkuk_Bildirimi::Form_Per_Tahakkuk_Bildirimi(const EkranHaklari& haklar, bool sadeMenu, QWidget* parent)
    : QDialog(parent), haklar_(haklar), donem_(durum().donem) {
  setObjectName(QStringLiteral("Form_Per_Tahakkuk_Bildirimi"));
  setWindowTitle(genelmodule::FormCaption(QStringLiteral("PERSONEL TAHAKKUK BİLDİRİMİ")));
  olustur();
  davranis_ = new ui::FormBehavior(this);
  davranis_->bindCaptionKeys();
  // The button is looked up by object name; findChild gives nullptr when the name here and the one
  // in olustur() differ.
  davranis_->bindKey(QKeyCombination(Qt::Key_F7), findChild<QPushButton*>(QStringLiteral("Cmd_Liste_Al")));
  davranis_->setFocusColourEnabled(true);
  davranis_->setWriteRight(haklar_.yazma);
  davranis_->centerOverMainWindow();

  if (sadeMenu) {
    Chk_Maas->setChecked(false);
    chk_EkDers->setChecked(true);
  }
  // setCurrentIndex() from code does not emit activated, so setting the start group causes no
  // calculation and leaves the overtime box hidden.
  cmb_PersonelTuru->setCurrentIndex(1);
  // The result of Calistir is not looked at, so the form opens even when a fill in here fails.
  // ekDersAyi_ is set last and stays 0 in that case.
  Komut::Calistir(QStringLiteral("Form_Per_Tahakkuk_Bildirimi:Form_Load"), [this] {
    BordroKutulari::listeyiDoldur(*Cmb_Fark, genelmodule::FarkAylari(donem_));
    const AyBolumu b = EkDersAyBolumu(donem_);
    FRA_AY_SECIMI->setVisible(b.goster);
    OPT_ISLEM_AYI[0]->setText(b.secenek0);
    OPT_ISLEM_AYI[1]->setText(b.secenek1);
    ekDersAyi_ = b.ekDersAyi;
  }, Komut::HataDavranisi::Uyari, this);
  BordroKutulari::genisligiAyarla(*Cmb_Fark);
  if (sadeMenu) cmb_PersonelTuru->setEnabled(false);
  yukleniyor_ = false;
}

void Form_Per_Tahakkuk_Bildirimi::olustur() {
  CHK_ONCEKI_DONEM = Kutu(this, QStringLiteral("CHK_ONCEKI_DONEM"), QStringLiteral("Ait Olduğu Döneme Bir Önceki Ayı Yaz"));
  Chkyeniliste = Kutu(this, QStringLiteral("Chkyeniliste"), QStringLiteral("Yeni Liste"));
  chkYonetmelik = Kutu(this, QStringLiteral("chkYonetmelik"), QStringLiteral("Muhasebe Yönetmeliğine Uygun Liste Çekilsin"));
  // The two designs rule each other out, but both may be off. Unticking the other box emits
  // toggled(false), which its handler ignores, so the two do not call each other in a loop.
  connect(Chkyeniliste, &QCheckBox::toggled, this, [this](bool b) {
    if (b) chkYonetmelik->setChecked(false);
  });
  connect(chkYonetmelik, &QCheckBox::toggled, this, [this](bool b) {
    if (b) Chkyeniliste->setChecked(false);
  });

  QGroupBox* maas = Cerceve(this, QStringLiteral("Frame3"), QStringLiteral("Maaş Seçenekleri"));
  auto* lm = new QGridLayout(maas);
  cmb_PersonelTuru = new QComboBox(maas);
  cmb_PersonelTuru->setObjectName(QStringLiteral("cmb_PersonelTuru"));
  cmb_PersonelTuru->addItems(PersonelTurleri());
  EtiketliSatir(lm, 0, 0, QStringLiteral(" Personel Türü"), cmb_PersonelTuru);
  Chk_Maas = Kutu(maas, QStringLiteral("Chk_Maas"), QStringLiteral("Normal Maaş Dahil"), true);
  Chk_Kistel = Kutu(maas, QStringLiteral("Chk_Kıstel"), QStringLiteral("Kıstel Dahil"));
  chk_Terfi = Kutu(maas, QStringLiteral("chk_Terfi"), QStringLiteral("Terfi Dahil"));
  chk_EkDers = Kutu(maas, QStringLiteral("chk_EkDers"), QStringLiteral("Ek Ders Dahil"));
  Chk_FazlaMesai = Kutu(maas, QStringLiteral("Chk_FazlaMesai"), QStringLiteral("Fazla Mesai Dahil"));
  // Row 0 holds the group box, so the tick boxes take rows 1 to 5. r ends at 6 and serves below as
  // the row span of the difference frame.
  int r = 1;
  for (QCheckBox* k : {Chk_Maas, Chk_Kistel, chk_Terfi, chk_EkDers, Chk_FazlaMesai}) lm->addWidget(k, r++, 0, 1, 2, Qt::AlignLeft);
  Chk_FazlaMesai->hide();
  QGroupBox* fark = Cerceve(maas, QStringLiteral("sFrame5"), QStringLiteral("Fark Seçenekleri"));
  auto* lf = new QVBoxLayout(fark);
  chk_Fark = Kutu(fark, QStringLiteral("chk_Fark"), QStringLiteral("Fark Dahil"));
  Cmb_Fark = BordroKutulari::cokluSecimListesi(QStringLiteral("Cmb_Fark"), fark);
  Cmb_Fark->setMaximumHeight(Cmb_Fark->fontMetrics().height() * 5);
  lf->addWidget(chk_Fark, 0, Qt::AlignLeft);
  lf->addWidget(Cmb_Fark);
  lm->addWidget(fark, 0, 2, r, 1);

  FRA_AY_SECIMI = Cerceve(this, QStringLiteral("FRA_AY_SECIMI"), QString());
  auto* la = new QHBoxLayout(FRA_AY_SECIMI);
  for (int i = 0; i < 2; ++i) {
    OPT_ISLEM_AYI[size_t(i)] = new QRadioButton(i == 0 ? QStringLiteral("HAZİRAN") : QStringLiteral("TEMMUZ"), FRA_AY_SECIMI);
    OPT_ISLEM_AYI[size_t(i)]->setObjectName(QStringLiteral("OPT_ISLEM_AYI_%1").arg(i));
    la->addWidget(OPT_ISLEM_AYI[size_t(i)]);
    // clicked comes from the user, so the setChecked() below does not touch ekDersAyi_. The first
    // button gives 99 in month 1 and 98 in other months, the second the month itself: in month 6
    // they give 98 and 6. The value counts from the next calculation; the click starts none.
    connect(OPT_ISLEM_AYI[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      ekDersAyi_ = i == 0 ? (donem_.Ay == 1 ? 99 : 98) : donem_.Ay;
    });
  }
  OPT_ISLEM_AYI[0]->setChecked(true);
  FRA_AY_SECIMI->hide();

  QGroupBox* sonuc = Cerceve(this, QStringLiteral("fraSonuc"), QStringLiteral("Hesaplama Sonuçları"));
  auto* ls = new QGridLayout(sonuc);
  ls->addWidget(new QLabel(QStringLiteral("Sayısı"), sonuc), 0, 1, Qt::AlignCenter);
  ls->addWidget(new QLabel(QStringLiteral("Tahakkuk Toplamı"), sonuc), 0, 2, Qt::AlignCenter);
  ls->addWidget(new QLabel(QStringLiteral("Ele Geçen Toplamı"), sonuc), 0, 3, Qt::AlignCenter);
  // The order is tied to the result: line i shows satirlar[i] of the Sonuc, both when it is
  // written and when baski() reads it back.
  const char* etiketler[] = {" Geçen Ayki Personel", " Bu Ay İçinde Giren Personel", " Bu Ay İçinde Çıkan Personel",
                             " Ödeme Yapılacak Personel", "Geçen Ay İçinde Çıkan Personel"};
  for (int i = 0; i < 5; ++i) {
    ls->addWidget(new QLabel(QString::fromUtf8(etiketler[i]), sonuc), i + 1, 0);
    auto* sayi = new ui::IntegerEdit(sonuc);
    sayi->setObjectName(QStringLiteral("TXT_PERSONEL_SAYISI_%1").arg(i));
    auto* tahakkuk = new ui::AmountEdit(sonuc);
    tahakkuk->setObjectName(QStringLiteral("TXT_TAHAKKUK_TUTARI_%1").arg(i));
    auto* net = new ui::AmountEdit(sonuc);
    net->setObjectName(QStringLiteral("TXT_NET_TUTAR_%1").arg(i));
    sayilar_[size_t(i)] = sayi;
    tahakkuklar_[size_t(i)] = tahakkuk;
    netler_[size_t(i)] = net;
    ls->addWidget(sayi, i + 1, 1);
    ls->addWidget(tahakkuk, i + 1, 2);
    ls->addWidget(net, i + 1, 3);
  }

  QGroupBox* rapor = Cerceve(this, QStringLiteral("fraRapor"), QStringLiteral("Rapor Kesintisi Olan Personel Bilgileri"));
  auto* lr = new QVBoxLayout(rapor);
  sprRapor = new mvx::grid::GridView(rapor);
  sprRapor->setObjectName(QStringLiteral("sprRapor"));
  mvx::grid::Sheet& s = sprRapor->sheet();
  s.setMaxCols(7);
  // Row 0 takes the captions, so persons start at row 1. TahakkukHesapla() and baski() both rely
  // on this column order.
  s.setTexts(0, 1, {QStringLiteral("Memurun Adı - Soyadı"), QStringLiteral("Geçen Aylarda Kullandığı Hastalık İzni Süresi"),
                    QStringLiteral("Bu Ay Kullandığı Hastalık İzni Süresi"),
                    QStringLiteral("Toplam Kullandığı Hastalık İzni Süresi"), QStringLiteral("T.C. Kimlik No"),
                    QStringLiteral("Saymanlık No"), QString()});
  for (int c : {2, 3, 4}) s.setFormat(mvx::grid::CellRange::column(c), mvx::grid::CellFormat::integer(0, 999));
  // Column 7 carries the mark "xxx" by which baski() knows a calculated row.
  s.setColHidden(7, true);
  sprRapor->setVisibleRowsHint(6);
  lr->addWidget(sprRapor);

  QPushButton* hesapla = Dugme(this, QStringLiteral("CMD_HESAPLA"), QStringLiteral("Tahakkuk Hesapla"));
  QPushButton* liste = Dugme(this, QStringLiteral("Cmd_Liste_Al"), QStringLiteral("&Liste Al"));
  QPushButton* onay = Dugme(this, QStringLiteral("cmdOnay"), QStringLiteral("Onay Seçimi"));
  QPushButton* cikis = Dugme(this, QStringLiteral("Cmd_Cikis"), QStringLiteral("Çı&kış (Esc)"));

  auto* sol = new QVBoxLayout;
  sol->addWidget(maas);
  sol->addWidget(FRA_AY_SECIMI);
  for (QCheckBox* k : {CHK_ONCEKI_DONEM, Chkyeniliste, chkYonetmelik}) sol->addWidget(k, 0, Qt::AlignLeft);
  sol->addStretch();
  auto* sag = new QVBoxLayout;
  sag->addWidget(sonuc);
  sag->addWidget(rapor, 1);
  auto* orta = new QHBoxLayout;
  orta->addLayout(sol);
  orta->addLayout(sag, 1);
  auto* alt = new QHBoxLayout;
  alt->addWidget(hesapla);
  alt->addStretch();
  alt->addWidget(onay);
  alt->addWidget(liste);
  alt->addWidget(cikis);
  auto* ana = new QVBoxLayout(this);
  ana->addLayout(orta, 1);
  ana->addLayout(alt);

  // activated also comes when the user picks the same group again. The overtime box is unticked
  // when it is hidden, because secenekler() reads it whether it is visible or not and an old tick
  // would enter the figures.
  connect(cmb_PersonelTuru, &QComboBox::activated, this, [this](int i) {
    if (yukleniyor_) return;
    const bool goster = FazlaMesaiGosterilir(i);
    Chk_FazlaMesai->setVisible(goster);
    if (!goster) Chk_FazlaMesai->setChecked(false);
    TahakkukHesapla();
  });
  // A click in the list of differences recalculates at once; the tick boxes have no such handler
  // and wait for the button.
  connect(Cmb_Fark, &QListWidget::itemClicked, this, [this] {
    if (!yukleniyor_) TahakkukHesapla();
  });
  connect(hesapla, &QPushButton::clicked, this, [this] { TahakkukHesapla(); });
  connect(liste, &QPushButton::clicked, this, [this] { Cmd_Liste_Al(); });
  connect(onay, &QPushButton::clicked, this, [this] {
    if (onaySecimi_) onaySecimi_(this);
  });
  connect(cikis, &QPushButton::clicked, this, &QWidget::close);
}

// farkNolari is filled from the selected entries even when chk_Fark is off; whether differences
// count is passed separately in fark.
TahakkukBildirimi::Secenekler Form_Per_Tahakkuk_Bildirimi::secenekler() const {
  TahakkukBildirimi::Secenekler s;
  s.tur = cmb_PersonelTuru->currentIndex();
  s.maas = Chk_Maas->isChecked();
  s.kistel = Chk_Kistel->isChecked();
  s.terfi = chk_Terfi->isChecked();
  s.ekDers = chk_EkDers->isChecked();
  s.fazlaMesai = Chk_FazlaMesai->isChecked();
  s.fark = chk_Fark->isChecked();
  s.farkNolari = Bordrolar::FarkNolari(BordroKutulari::seciliOgeler(*Cmb_Fark));
  s.ekDersAyi = ekDersAyi_;
  return s;
}

void Form_Per_Tahakkuk_Bildirimi::TahakkukHesapla() {
  Komut::Calistir(QStringLiteral("Form_Per_Tahakkuk_Bildirimi:TahakkukHesapla"), [this] {
    ui::BusyCursor mesgul;
    // The namespace is needed: the bare name would find this member function, which takes no
    // arguments. The result is complete before a widget is touched, so a failed calculation leaves
    // the previous figures standing.
    const TahakkukBildirimi::Sonuc s = TahakkukBildirimi::TahakkukHesapla(donem_, secenekler());
    for (int i = 0; i < 5; ++i) {
      sayilar_[size_t(i)]->setIntValue(s.satirlar[size_t(i)].sayi);
      tahakkuklar_[size_t(i)]->setAmount(s.satirlar[size_t(i)].tahakkuk);
      netler_[size_t(i)]->setAmount(s.satirlar[size_t(i)].net);
    }
    mvx::grid::Sheet& g = sprRapor->sheet();
    mvx::grid::Sheet::UpdateBatch toplu(g);
    g.setMaxRows(0);
    for (const RaporluKisi& k : s.raporlular) {
      const int r = g.appendRow();
      // Column 4 is the sum of columns 2 and 3: 10 earlier days and 3 this month show as 13.
      g.setTexts(r, 1, {k.adSoyad, QString::number(k.gecenAylar), QString::number(k.buAy),
                        QString::number(k.gecenAylar + k.buAy), k.tcKimlikNo, k.saymanlikNo, QStringLiteral("xxx")});
    }
  }, Komut::HataDavranisi::Uyari, this);
}

// Rebuilds the Sonuc from the widgets and adds what the paper needs besides: institution, month,
// year and approvals. An empty box counts as zero.
Baski Form_Per_Tahakkuk_Bildirimi::baski() const {
  Baski b;
  for (int i = 0; i < 5; ++i) {
    b.sonuc.satirlar[size_t(i)].sayi = int(sayilar_[size_t(i)]->intValue().value_or(0));
    b.sonuc.satirlar[size_t(i)].tahakkuk = tahakkuklar_[size_t(i)]->amount().value_or(Para());
    b.sonuc.satirlar[size_t(i)].net = netler_[size_t(i)]->amount().value_or(Para());
  }
  const mvx::grid::Sheet& g = sprRapor->sheet();
  for (int r = 1; r <= g.maxRows(); ++r) {
    // Rows without the mark or without a name are skipped, so a blank row in the grid does not
    // reach the paper.
    if (g.text(r, 7) != u"xxx" || g.text(r, 1).trimmed().isEmpty()) continue;
    // Column 4 is not read, as it can be worked out from 2 and 3. toInt() turns text that is no
    // number into 0.
    b.sonuc.raporlular << RaporluKisi{g.text(r, 1), g.text(r, 2).toInt(), g.text(r, 3).toInt(), g.text(r, 5), g.text(r, 6)};
  }
  b.kurumAdi = donem_.KurumAdi;
  // Month and year come as a pair, since the month before January lies in another year.
  std::tie(b.ay, b.yil) = AitOlduguAy(donem_, CHK_ONCEKI_DONEM->isChecked());
  b.onaylar = mvx::liste::ListeBilgisi::onaylariYukle(donem_.SabitDb, donem_.BordroDb, TahakkukBildirimi::kListeAdi, donem_.Ay);
  return b;
}

void Form_Per_Tahakkuk_Bildirimi::Cmd_Liste_Al() {
  Komut::Calistir(QStringLiteral("Form_Per_Tahakkuk_Bildirimi:Cmd_Liste_Al_Click"), [this] {
    // chkYonetmelik is asked first, though its handler already keeps both boxes from being ticked;
    // with neither ticked the standard design is used.
    const Tasarim t = chkYonetmelik->isChecked() ? Tasarim::Yonetmelik
                      : Chkyeniliste->isChecked() ? Tasarim::YeniListe
                                                  : Tasarim::Standart;
    // baski() runs inside the command, so an error while loading the approvals is shown as a
    // warning and no preview opens.
    Act_Per_Tahakkuk rapor(t, baski());
    Onizle(onizleyici_, rapor, this);
  }, Komut::HataDavranisi::Uyari, this);
}
