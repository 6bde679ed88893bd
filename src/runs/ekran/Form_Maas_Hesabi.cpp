/*
 * Builds the screen for calculating a whole month and starts its calculation and cancellation. The
 * constructor lays out the button groups, prepares the items panel and the tax note, then loads
 * the persons and items of the active month. Cmd_Hesap_Click goes on only when the month has its
 * constants and somebody is ticked, and then passes one request to hesapBaslat. cmdHesapSil_Click
 * passes a selection of normal results to iptalBaslat. Both slots return at once while a job is
 * running or without the write right.
 */
#include "runs/ekran/Form_Maas_Hesabi.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/durum/Durum.h"
#include "common/Metinler.h"
#include "common/ekran/DosyaIslemleri.h"
#include "platform/grid/view/GridView.h"
#include "platform/message/MessageService.h"
#include "platform/ui/FormBehavior.h"
#include "platform/ui/WindowPlacement.h"
#include "runs/ekran/HesapDugmeleri.h"
#include "shell/AyDegisimi.h"
#include "constants/SabitBilgileri.h"

using namespace HesapEkrani;

// The two panels are made after the layout and before the signals are connected, because the keys
// and buttons bound at the end refer to them. The local button pointers are filled by dugmeGrubu
// and are needed only here, for locking and connecting.
Form_Maas_Hesabi::Form_Maas_Hesabi(const EkranIstegi& istek, QWidget* parent)
    : HesapFormu(istek, kAd, kBaslik, Hesaplama::HesapTuru::Normal, KisiSecimiAdlari{}, false, parent) {
  Kabuk::AyaBagli(this, Kabuk::AyTuru::TakvimAyi);  // the persons of the working month, calendar months only
  auto* sag = new QVBoxLayout;
  QPushButton* hesap = nullptr;
  QPushButton* sil = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraHesap"), QString(),
                            {{QStringLiteral("Cmd_Hesap"), QStringLiteral("Maaş Hesapla (F4)"), &hesap},
                             {QStringLiteral("cmdHesapSil"), QStringLiteral("Maaş Hesabı İptal Et"), &sil}}));
  QPushButton *kalemler = nullptr, *parametre = nullptr, *katsayilar = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraParametre"), QStringLiteral("Parametre ve Katsayılar"),
                            {{QStringLiteral("CmdAccountShow"), QStringLiteral("Hesaba Girecek Kalemler"), &kalemler},
                             {QStringLiteral("Cmd_Hsp_Parametre"), QStringLiteral("Maaş Hesabı Parametreleri"), &parametre},
                             {QStringLiteral("cmdKatsayilar"), QStringLiteral("Maaş Katsayıları"), &katsayilar}}));
  QPushButton *sonuc = nullptr, *karsilastir = nullptr;
  sag->addWidget(dugmeGrubu(
      this, QStringLiteral("fraSonuclar"), QStringLiteral("Sonuçlar"),
      {{QStringLiteral("Cmd_Hesaplama_Sonuc"), QStringLiteral("Hesaplama Sonucu (F8)"), &sonuc},
       {QStringLiteral("Cmd_Onceki_Ay_Karsilastir"), QStringLiteral("Sonuçları bir önceki ay ile karşılaştır."), &karsilastir}}));
  QPushButton *bordro = nullptr, *nakit = nullptr, *diger = nullptr;
  sag->addWidget(dugmeGrubu(this, QStringLiteral("fraListeler"), QStringLiteral("Maaş Listeleri"),
                            {{QStringLiteral("cmdBordro"), QStringLiteral("Maaş Bordrosu"), &bordro},
                             {QStringLiteral("cmdNakitFisi"), QStringLiteral("Nakit Fişi"), &nakit},
                             {QStringLiteral("cmdDigerListeler"), QStringLiteral("Diğer Maaş Listeleri"), &diger}}));
  auto* vergi = new QPushButton(QStringLiteral("Aile ve Çocuk için Gelir Vergisi Açıklaması"), this);
  vergi->setObjectName(QStringLiteral("cmd_Vergi"));
  // In a dialog an auto-default button answers the Enter key when it has the focus. This switches
  // that off, so the note opens only when the button itself is pressed.
  vergi->setAutoDefault(false);
  sag->addWidget(vergi);
  auto* not_ = new QLabel(QStringLiteral("7103 Sayılı Kanunla, \n193 Sayılı Kanunun \n32.Maddesine 4.Fıkra İlave "
                                         "Edilmiştir. ÜCRETLER, NET ASGARİ ÜCRET ALTINA DÜŞEMEZ."),
                          this);
  not_->setObjectName(QStringLiteral("Label6"));
  not_->setWordWrap(true);
  sag->addWidget(not_);
  sag->addStretch(1);
  sag->addWidget(cikisDugmesi(QStringLiteral("CmdCikis"), QStringLiteral("Çı&kış (Esc)")));
  duzenKur(sag);

  kalemPaneliYap({kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(), kisiler_->isaretCercevesi()});
  vergiPaneliYap();
  // The button of the tax note and the exit button are not in this list, so the runner is not
  // asked to lock them during a run.
  calistirici_->setKilitlenecekler({kisiler_->izgaraCercevesi(), kisiler_->aralikCercevesi(),
                                    kisiler_->isaretCercevesi(), hesap, sil, kalemler, parametre, katsayilar, sonuc,
                                    karsilastir, bordro, nakit, diger});

  // Contents: the persons of the active month and the items of Maas.SS3.
  komutlar_.calistir(QStringLiteral("Form:Load"), [this] {
    // The numbering of the month is handed to the picker before the persons are read, the same
    // order as on the partial-month screen.
    kisiler_->yuklemeAyarla(Numaralama::AyYukle(durum().BordroDb, durum().AktifAy));
    kisiler_->doldur(MaasHesabi::AyinKisileri(durum().donem, durum().AktifAy));
    kalemler_->yukle(durum().donem, tur_, durum().AktifAy);
  });

  connect(hesap, &QPushButton::clicked, this, &Form_Maas_Hesabi::Cmd_Hesap_Click);
  connect(sil, &QPushButton::clicked, this, &Form_Maas_Hesabi::cmdHesapSil_Click);
  connect(kalemler, &QPushButton::clicked, this, [this, kalemler] { kalemler_->ac(kalemler); });
  acici_.dugmeyiBagla(parametre, QStringLiteral("Frm_Hesaplama_Prmtr"));
  acici_.dugmeyiBagla(katsayilar, QStringLiteral("frmMaasKatsayilari"));
  acici_.dugmeyiBagla(bordro, QStringLiteral("frmGenelMaasBordrosu"));
  acici_.dugmeyiBagla(nakit, QStringLiteral("frmGenelNakitFisi"), {{QStringLiteral("bytSSK"), 0}});
  acici_.dugmeyiBagla(diger, QStringLiteral("frmTopluListeleme"), {}, false);
  // The comparison of the institution's month with the previous one.
  acici_.dugmeyiBagla(karsilastir, QStringLiteral("frmKrmMaasKarsilastirma"),
                      {{QStringLiteral("KurumNo"), durum().AktifKurumNo},
                       {QStringLiteral("KurumAdi"), durum().AktifKurumAdi}});
  // The month is read when a result is opened, not when the screen is built. Unlike the
  // partial-month screen, no day counts are sent along.
  const auto sonucuAc = [this](int satir) { sonucAc(satir, SonucIstegi{0, {}, durum().AktifAy}); };
  // The button is usable only when the result screen is registered under its name.
  sonuc->setEnabled(Ekranlar::Kayitli(kSonucEkrani));
  connect(sonuc, &QPushButton::clicked, this, [this, sonucuAc] { sonucuAc(kisiler_->izgara()->activeRow()); });
  connect(kisiler_, &KisiSecimi::kisiSecildi, this, sonucuAc);
  connect(vergi, &QPushButton::clicked, this, [this, vergi] { mvx::ui::showPanel(fraVergi_, vergi); });

  davranis_->bindKey(QKeyCombination(Qt::Key_F3), sil);
  davranis_->bindKey(QKeyCombination(Qt::Key_F4), hesap);
  davranis_->bindKey(QKeyCombination(Qt::Key_F8), sonuc);
  davranis_->bindKey(QKeyCombination(Qt::Key_F9), kalemler);
  // F1 closes the items panel when it is shown.
  davranis_->bindKey(QKeyCombination(Qt::Key_F1), kalemler_->cikisDugmesi());
}

// Builds the note once and keeps it hidden. The button cmd_Vergi shows it and KAPAT merely hides
// it, so the same panel is shown again the next time.
void Form_Maas_Hesabi::vergiPaneliYap() {
  fraVergi_ = new QFrame(this);
  fraVergi_->setObjectName(QStringLiteral("fraVergi"));
  auto* d = new QVBoxLayout(fraVergi_);
  const char* const satirlar[] = {
      "09.03.1985 tarih ve 18689 sayılı Resmi Gazetede yayımlanan 145 Seri No'lu Gelir Vergisi Genel Tebliği "
      "halen yürürlükte bulunmaktadır.",
      "Buna göre;", "Aile yardımından GELİR VERGİSİ kesilecektir.",
      "Çocuk Yardımı için ise, Devletin verdiği kadarı VERGİDEN MUAFTIR. Ancak 2 ÇOCUK İÇİN AŞAN KISMI ve 2 "
      "ÇOCUKTAN FAZLASI İÇİN GELİR VERGİSİ KESİLECEKTİR."};
  // The paragraphs are named from 1 in the order of the array. The first entry is two adjacent
  // literals joined by the compiler, so the four entries give lblVergi1 to lblVergi4.
  int i = 1;
  for (const char* s : satirlar) {
    auto* l = new QLabel(QString::fromUtf8(s), fraVergi_);
    l->setObjectName(QStringLiteral("lblVergi%1").arg(i++));
    l->setWordWrap(true);
    // A wrapping label can shrink to a narrow column. The width of 60 letters x in the label's own
    // font keeps the lines readable whatever font is in use.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QString(60, u'x')));
    d->addWidget(l);
  }
  auto* teblig = new QPushButton(QStringLiteral("DETAYLI BİLGİ İÇİN BU TUŞA BASINIZ. (145 Nolu Gelir Vergisi Tebliği)"),
                                 fraVergi_);
  teblig->setObjectName(QStringLiteral("CMD_145"));
  teblig->setAutoDefault(false);
  auto* kapat = new QPushButton(QStringLiteral("KAPAT"), fraVergi_);
  kapat->setObjectName(QStringLiteral("CMD_KAPAT"));
  kapat->setAutoDefault(false);
  d->addWidget(teblig);
  auto* alt = new QHBoxLayout;
  alt->addStretch(1);
  alt->addWidget(kapat);
  d->addLayout(alt);
  connect(kapat, &QPushButton::clicked, fraVergi_, &QWidget::hide);
  connect(teblig, &QPushButton::clicked, this, [this] { genelmodule::KuruluBelgeyiAc(kTebligDosyasi, this); });
  fraVergi_->hide();
  mvx::ui::makePanel(fraVergi_, QStringLiteral("AİLE VE ÇOCUK YARDIMI İÇİN GELİR VERGİSİ AÇIKLAMASI"));
}

void Form_Maas_Hesabi::Cmd_Hesap_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  // The month is read once, so that the check of the constants, the messages and the request all
  // speak of the same month.
  const int ay = durum().AktifAy;
  bool sabitVar = false;
  // A false return means that the check itself did not succeed, which is kept apart from sabitVar
  // being false. In the first case the slot just ends. In the second it tells the user that the
  // month has no constants.
  if (!komutlar_.calistir(QStringLiteral("Cmd_Hesap_Click"), [&] {
        sabitVar = Sabitler::SabitBilgileriVarMi(durum().BordroDb, ay);
      }))
    return;
  if (!sabitVar) {
    mvx::ui::MessageRequest r;
    r.text = Module_Ortak::AyAdiGetir(ay) + kSabitYok;
    mvx::ui::showMessage(r, this);
    return;
  }
  // A failed save only warns, and the calculation still uses the items as they stand in the panel.
  // The save comes before the test for ticked persons, so the choice is kept even when nobody is
  // ticked.
  if (QString neden; !kalemler_->kaydet(durum().donem, tur_, &neden))
    mvx::ui::warning(QStringLiteral("Hesaba girecek kalemler dosyaya kaydedilemedi.") +
                         (neden.isEmpty() ? QString() : u'\n' + neden),
                     {}, this);
  MaasHesabi::HesapIstegi istek;
  istek.tur = tur_;
  istek.ay = ay;
  istek.kalemler = kalemler_->kalemler();
  istek.kisiler = kisiler_->isaretliKisiler();
  if (istek.kisiler.isEmpty()) {
    // Two reasons for an empty selection are told apart. A grid without rows means the month has
    // no persons, and the message names the month. A grid with rows means that nobody was ticked.
    if (kisiler_->satirSayisi() == 0)
      mvx::ui::warning(kPersonelYok.arg(Module_Ortak::AyAdiGetir(ay)), QStringLiteral("UYARI"), this);
    else
      mvx::ui::error(kKisiSecilmedi, QStringLiteral("UYARI"), this);
    return;
  }
  // The request is moved into the run, so nothing may read it after this call.
  hesapBaslat(std::move(istek));
}

void Form_Maas_Hesabi::cmdHesapSil_Click() {
  if (calisiyor() || !yazmaHakki()) return;
  const int ay = durum().AktifAy;
  // Cancelling here is for the calendar months. With month 13, for example, the slot ends without
  // a question and without touching anything.
  if (ay < 1 || ay > 12) return;
  HesapIptali::Secim s;
  s.ay = ay;
  s.normal = true;
  iptalBaslat(s,
              QStringLiteral("İşaretli Personellerin ") + Module_Ortak::AyAdiGetir(ay) +
                  QStringLiteral(" ayı hesaplarını silmek istediğinizden emin misiniz?"),
              QStringLiteral("Silme İşlemi Tamamlandı !"));
}
