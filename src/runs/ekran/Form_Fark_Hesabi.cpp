#include "runs/ekran/Form_Fark_Hesabi.h"

#include <QComboBox>
#include <algorithm>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "engine/Hesaplama.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FieldWidth.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/ProgressPicture.h"
#include "runs/FarkDonemleri.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "shell/AyDegisimi.h"
#include "runs/AyDurumu.h"

using namespace HesapEkrani;
using mvx::grid::CellFormat;
using mvx::grid::CellRange;

namespace {

KisiSecimiAdlari farkAdlari() {
  KisiSecimiAdlari a;
  a.satirBoya = true;
  a.sadeceRakam = true;
  return a;
}

QStringList aylar() {
  QStringList s;
  for (int ay = 1; ay <= 12; ++ay) s << Module_Ortak::AyAdiGetir(ay);
  return s;
}

}  // namespace

Form_Fark_Hesabi::Form_Fark_Hesabi(const EkranIstegi& istek, QWidget* parent)
    : HesapFormu(istek, kAd, kBaslik, Hesaplama::HesapTuru::Fark, farkAdlari(), false, parent), spFark_(10, 2) {
  Kabuk::AyaBagli(this, Kabuk::AyTuru::FarkDonemi);  // the persons of the working difference period
  auto* ana = new QVBoxLayout(this);
  auto* ust = new QHBoxLayout;
  ana->addLayout(ust, 1);

  // The period: number, base month, days and description.
  auto* fraFark = new QGroupBox(this);
  fraFark->setObjectName(QStringLiteral("fraFark"));
  auto* f = new QFormLayout(fraFark);
  auto kutu = [&](const QString& ad, const QString& etiket, int karakter) {
    auto* k = new QLineEdit(fraFark);
    k->setObjectName(ad);
    if (karakter > 0) {
      k->setAlignment(Qt::AlignRight);
      mvx::ui::fitWidthToCharacters(k, karakter);
      rakamKutusu(k, 2);
    }
    f->addRow(new QLabel(etiket, fraFark), k);
    return k;
  };
  Txt_Kacinci_Fark_ = kutu(QStringLiteral("Txt_Kacinci_Fark"), QStringLiteral("Kaçıncı Fark..."), 3);
  Txt_Kacinci_Fark_->setReadOnly(true);
  Cmb_Ay2_ = new QComboBox(fraFark);
  Cmb_Ay2_->setObjectName(QStringLiteral("Cmb_Ay2"));
  f->addRow(new QLabel(QStringLiteral("Fark Ayı..."), fraFark), Cmb_Ay2_);
  Txt_FarkGun_ = kutu(QStringLiteral("Txt_FarkGun"), QStringLiteral("Kaç Günlük Fark Yapılacak..."), 3);
  Txt_AyGun_ = kutu(QStringLiteral("Txt_AyGun"), QStringLiteral("Fark Yapılacak Aydaki Gün Sayısı..."), 3);
  txtFark_Aciklama_ = kutu(QStringLiteral("txtFark_Aciklama"), QStringLiteral("Fark Açıklaması..."), 0);
  txtFark_Aciklama_->setMaxLength(50);
  txtFark_Aciklama_->setMinimumWidth(txtFark_Aciklama_->fontMetrics().horizontalAdvance(QString(24, u'M')));

  // The periods of the year.
  auto* fraFarklar = new QGroupBox(this);
  fraFarklar->setObjectName(QStringLiteral("fraFarklar"));
  auto* fd = new QVBoxLayout(fraFarklar);
  SpFark_ = new mvx::grid::GridView(fraFarklar);
  SpFark_->setObjectName(QStringLiteral("SpFark"));
  SpFark_->setSheet(&spFark_);
  SpFark_->setVisibleRowsHint(10);
  SpFark_->setEnterAction(2, mvx::grid::GridView::EnterAction::NextRow);
  SpFark_->setEnterAction(1, mvx::grid::GridView::EnterAction::NextCol);
  fd->addWidget(SpFark_);
  // The caption of F2, which saves the periods edited in the grid.
  Lbl_F2Kayit_ = new QPushButton(QStringLiteral(" F2 Kaydet - Fark aylarını toplu kaydet"), fraFarklar);
  Lbl_F2Kayit_->setObjectName(QStringLiteral("Lbl_F2Kayit"));
  Lbl_F2Kayit_->setFlat(true);
  Lbl_F2Kayit_->setAutoDefault(false);
  fd->addWidget(Lbl_F2Kayit_, 0, Qt::AlignLeft);

  auto* sol = new QVBoxLayout;
  auto* ustSol = new QHBoxLayout;
  ustSol->addWidget(fraFark);
  ustSol->addWidget(fraFarklar, 1);
  sol->addLayout(ustSol);
  sol->addWidget(kisiler_->izgaraCercevesi(), 1);
  auto* secim = new QHBoxLayout;
  secim->addWidget(kisiler_->aralikCercevesi());
  secim->addWidget(kisiler_->isaretCercevesi());
  QPushButton *yukari = nullptr, *asagi = nullptr;
  secim->addWidget(dugmeGrubu(this, QStringLiteral("fraSira"), QStringLiteral("Sıra"),
                              {{QStringLiteral("Cmd_Sira_Yukari"), QStringLiteral("Yukarı"), &yukari},
                               {QStringLiteral("Cmd_Sira_Asagi"), QStringLiteral("Aşağı"), &asagi}},
                              true));
  secim->addStretch(1);
  sol->addLayout(secim);
  ust->addLayout(sol, 1);

  auto* sag = new QVBoxLayout;
  QPushButton *kalemler = nullptr, *parametre = nullptr, *sonuc = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraHesap"), QString(),
                            {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Hesapla (F4)"), &Cmd_Hesap_},
                             {QStringLiteral("cmdHesapSil"), QStringLiteral("Per. Hesap Sil (F3)"), &cmdHesapSil_},
                             {QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler (F9)"), &kalemler},
                             {QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Hesaplama Parametreleri"), &parametre},
                             {QStringLiteral("Cmd_Hesaplama_Sonuc"), QStringLiteral("Hesaplama Sonucu (F8)"), &sonuc}}));
  sag->addStretch(1);
  sag->addWidget(cikisDugmesi(QStringLiteral("Command2"), QStringLiteral("Çı&kış(ESC)")));
  ust->addLayout(sag);

  // The progress: the frame "Hesaplama" with its bar and "Hesaplar Yapılıyor...".
  ilerleme_->setTitle(QStringLiteral("Hesaplama"));
  ilerleme_->kisiCubugu()->setObjectName(QStringLiteral("PicStatus"));
  Label2_ = new QLabel(QStringLiteral("Hesaplar Yapılıyor..."), ilerleme_);
  Label2_->setObjectName(QStringLiteral("Label2"));
  ilerleme_->layout()->addWidget(Label2_);
  ana->addWidget(ilerleme_);

  kalemPaneliYap({fraFark, fraFarklar, kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(),
                  kisiler_->isaretCercevesi()});
  calistirici_->setKilitlenecekler({fraFark, fraFarklar, kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(),
                                    kisiler_->isaretCercevesi(), yukari, asagi, Cmd_Hesap_, cmdHesapSil_, kalemler,
                                    parametre, sonuc});

  Cmb_Ay_Doldur();
  komutlar_.calistir(QStringLiteral("Form:Load"), [this] {
    const Durum& d = durum();
    const int k = d.AktifAy - 12;
    Txt_Kacinci_Fark_->setText(k >= 1 && k <= FarkMaas::kFarkSayisi ? QString::number(k) : QString());
    const MGenel::FarkTanimi t = k >= 1 ? MGenel::Fark_Esas_Ayi_Bul(d.BordroDb, k) : MGenel::FarkTanimi{};
    {
      const QSignalBlocker b(Cmb_Ay2_);
      Cmb_Ay2_->setCurrentIndex(t.esasAy >= 1 && t.esasAy <= 12 ? t.esasAy - 1 : -1);
    }
    Cmb_Ay2_Click();
    txtFark_Aciklama_->setText(t.aciklama);
    kalemler_->yukle(d.donem, tur_, d.AktifAy);
    cmdHesapSil_->setEnabled(
        k >= 1 && AyDurumu::HesabiVar(d.BordroDb, d.AktifAy));
  });
  HesapBaslamaKontrol();

  connect(Cmb_Ay2_, &QComboBox::activated, this, &Form_Fark_Hesabi::Cmb_Ay2_Click);
  for (QLineEdit* k : {Txt_FarkGun_, Txt_AyGun_})
    connect(k, &QLineEdit::textChanged, this, &Form_Fark_Hesabi::HesapBaslamaKontrol);
  connect(Cmd_Hesap_, &QPushButton::clicked, this, &Form_Fark_Hesabi::Cmd_Hesap_Click);
  connect(cmdHesapSil_, &QPushButton::clicked, this, &Form_Fark_Hesabi::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  connect(yukari, &QPushButton::clicked, this, [this] { kisiler_->satiriTasi(-1); });
  connect(asagi, &QPushButton::clicked, this, [this] { kisiler_->satiriTasi(1); });
  acici_.dugmeyiBagla(parametre, QStringLiteral("Frm_Hesaplama_Prmtr"));
  const auto sonucuAc = [this](int satir) {
    if (farkNo() < 1) return;
    SonucIstegi i;
    i.ay = farkNo() + 12;
    i.ayGun = Txt_AyGun_->text().toInt();
    i.farkGun = Txt_FarkGun_->text().toInt();
    sonucAc(satir, i);
  };
  sonuc->setEnabled(Ekranlar::Kayitli(kSonucEkrani));
  connect(sonuc, &QPushButton::clicked, this, [this, sonucuAc] { sonucuAc(kisiler_->izgara()->activeRow()); });
  connect(kisiler_, &KisiSecimi::kisiSecildi, this, sonucuAc);
  connect(SpFark_, &mvx::grid::GridView::cellChanged, this, [this](int, int satir) { degisenFarklar_.insert(satir); });
  connect(SpFark_, &mvx::grid::GridView::comboSelChanged, this, [this](int, int satir) { degisenFarklar_.insert(satir); });

  davranis_->bindKey(QKeyCombination(Qt::Key_F3), cmdHesapSil_);
  davranis_->bindKey(QKeyCombination(Qt::Key_F4), Cmd_Hesap_);
  davranis_->bindKey(QKeyCombination(Qt::Key_F9), kalemler);
  connect(Lbl_F2Kayit_, &QPushButton::clicked, this, &Form_Fark_Hesabi::FarkAylariniKaydet);
  davranis_->bindKey(QKeyCombination(Qt::Key_F2), Lbl_F2Kayit_);
}

void Form_Fark_Hesabi::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    mvx::ui::info(QStringLiteral("Fark Bordrosu Yapımı ile ilgili Açıklamalar için Anamenüdeki Açıklamalar popup "
                                 "menüsüne bakınız!"),
                  QStringLiteral("Bilgi"), this);
    return;
  }
  HesapFormu::keyPressEvent(event);
}

int Form_Fark_Hesabi::farkNo() const {
  const int k = Txt_Kacinci_Fark_->text().trimmed().toInt();
  return k >= 1 && k <= FarkMaas::kFarkSayisi ? k : 0;
}

int Form_Fark_Hesabi::esasAy() const { return Cmb_Ay2_->currentIndex() + 1; }

void Form_Fark_Hesabi::Cmb_Ay_Doldur() {
  {
    const QSignalBlocker b(Cmb_Ay2_);
    Cmb_Ay2_->clear();
    Cmb_Ay2_->addItems(aylar());
  }
  spFark_.setText(0, 1, QStringLiteral("Esas Ay"));
  spFark_.setText(0, 2, QStringLiteral("Fark Açıklaması"));
  spFark_.setFormat(CellRange::column(1), CellFormat::combo(QStringList{QString()} + aylar()));
  spFark_.setFormat(CellRange::column(2), CellFormat::edit(50));
  degisenFarklar_.clear();
  komutlar_.calistir(QStringLiteral("Cmb_Ay_Doldur"), [this] {
    mvx::grid::Sheet::UpdateBatch toplu(spFark_);
    for (int i = 1; i <= FarkMaas::kFarkSayisi; ++i) {
      spFark_.setText(i, 0, QStringLiteral("Fark %1").arg(i));
      const MGenel::FarkTanimi t = MGenel::Fark_Esas_Ayi_Bul(durum().BordroDb, i);
      spFark_.setComboIndex(i, 1, t.esasAy >= 1 && t.esasAy <= 12 ? t.esasAy : 0);
      spFark_.setText(i, 2, t.aciklama);
    }
  });
}

void Form_Fark_Hesabi::HesapBaslamaKontrol() {
  Cmd_Hesap_->setEnabled(!Txt_Kacinci_Fark_->text().trimmed().isEmpty() && !Cmb_Ay2_->currentText().isEmpty() &&
                         !Txt_FarkGun_->text().trimmed().isEmpty() && !Txt_AyGun_->text().trimmed().isEmpty());
}

void Form_Fark_Hesabi::Cmb_Ay2_Click() {
  const int ay = esasAy();
  if (ay >= 1) {
    Txt_AyGun_->setText(QString::number(MGenel::AyinGunSayisi(ay, durum().CalismaTarihi.year())));
    Txt_FarkGun_->setText(QStringLiteral("14"));
  }
  komutlar_.calistir(QStringLiteral("General:Personel_Yukle_Ucretli"), [this, ay] {
    kisiler_->yuklemeAyarla(Numaralama::AyYukle(durum().BordroDb, ay >= 1 ? ay : durum().AktifAy));
    kisiler_->doldur(ay >= 1 ? MaasHesabi::FarkKisileri(durum().donem, ay, false) : QList<MaasHesabi::ListeKisisi>{},
                     true);
  });
  HesapBaslamaKontrol();
}

void Form_Fark_Hesabi::Cmd_Isaretli_Click() { kisiler_->tumuIsaretli(); }

void Form_Fark_Hesabi::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  if (QString neden; !kalemler_->kaydet(durum().donem, tur_, &neden))
    mvx::ui::warning(QStringLiteral("Hesaba girecek kalemler dosyaya kaydedilemedi.") +
                         (neden.isEmpty() ? QString() : u'\n' + neden),
                     {}, this);
  const int k = farkNo();
  const int m = esasAy();
  if (k < 1 || m < 1) return;
  MaasHesabi::Gunler g;
  if (const auto hata = MaasHesabi::GunHatasi(Txt_FarkGun_->text(), Txt_AyGun_->text(), &g)) {
    mvx::ui::warning(*hata, kKutuBasligi, this);
    return;
  }
  bool kisiVar = false;
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"), [&] {
        kisiVar = AyDurumu::KisisiVar(durum().BordroDb, k + 12);
      }))
    return;
  if (!kisiVar) {
    mvx::ui::MessageRequest r;
    r.text = QStringLiteral("%1. Fark Kaydında Personel Bulunamadı. Personel\n Bilgilerinden Personel Kayıtlarını "
                            "Oluşturunuz/Aktarınız.")
                 .arg(k);
    mvx::ui::showMessage(r, this);
    return;
  }
  MaasHesabi::HesapIstegi istek;
  istek.tur = tur_;
  istek.ay = k + 12;
  istek.esasAy = m;
  istek.odenecekGun = g.odenecek;
  istek.ayinGunu = g.ayinGunu;
  istek.kalemler = kalemler_->kalemler();
  istek.kisiler = kisiler_->isaretliKisiler();
  if (istek.kisiler.isEmpty()) return;
  const QString aciklama = txtFark_Aciklama_->text().trimmed();
  Label2_->show();
  // The period is recorded once the month of the period has been loaded.
  hesapBaslat(
      std::move(istek),
      [k, m, g, aciklama](const Donem& d) { MGenel::Fark_Ayi_Kaydet(d.BordroDb, k, m, 1, g.odenecek, aciklama); },
      [this](const MaasHesabi::HesapRaporu&) {
        Label2_->hide();
        Cmb_Ay_Doldur();
      });
}

void Form_Fark_Hesabi::cmdHesapSil_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  const int k = farkNo();
  if (k < 1) return;
  HesapIptali::Secim s;
  s.ay = k + 12;
  s.farkAylari = {k + 12};
  iptalBaslat(s,
              QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(k + 12) +
                  QStringLiteral(" hesaplarını silmek istediğinizden emin misiniz?"),
              QStringLiteral("Silme İşlemi Tamamlandı !"));
}

void Form_Fark_Hesabi::FarkAylariniKaydet() {
  if (calisiyor() || degisenFarklar_.isEmpty() || !yazmaHakki()) return;
  mvx::ui::MessageRequest r;
  r.text = QStringLiteral("Fark Aylarını Kaydetmek istediğinizden Emin misiniz?");
  r.title = QStringLiteral("UYARI");
  r.icon = mvx::ui::Icon::Critical;
  r.buttons = mvx::ui::Buttons::OkCancel;
  if (mvx::ui::showMessage(r, this) != mvx::ui::Answer::Ok) return;
  komutlar_.calistir(QStringLiteral("FarkAylariniKaydet"), [this] {
    const mvx::db::Database& db = durum().BordroDb;
    QList<int> satirlar(degisenFarklar_.begin(), degisenFarklar_.end());
    std::sort(satirlar.begin(), satirlar.end());
    for (int i : satirlar) {
      // A period keeps the days it was recorded with (14 for a new one).
      const MGenel::FarkTanimi onceki = MGenel::Fark_Esas_Ayi_Bul(db, i);
      const int gun = onceki.farkNo == i && onceki.gun > 0 ? onceki.gun : 14;
      MGenel::Fark_Ayi_Kaydet(db, i, qMax(0, spFark_.comboIndex(i, 1)), 1, gun, spFark_.text(i, 2));
    }
    degisenFarklar_.clear();
  });
}
