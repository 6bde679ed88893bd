// The screens of the gallery. A screen registered by its subsystem comes in with the subsystem's
// registration function below; every other screen is one line of digerEkranlar(), every panel
// one line of paneller().
#include "galeri/Galeri.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <stdexcept>

#include "app/kurulum/ProgramKurulumu.h"
#include "common/Durum.h"
#include "common/ekran/FrmKlasorSec.h"
#include "constants/tanimlar/frmGorevDefault.h"
#include "constants/tanimlar/frmGorevTanimlariSaglikPersoneli.h"
#include "payrolls/ekran/Form_AGI.h"
#include "payrolls/ekran/Form_Onay.h"
#include "personnel/ekran/Form_Personel_Matrahlar.h"
#include "personnel/ekran/Form_Yakin_Bilgi.h"
#include "personnel/ekran/FrmPersonelAjanda.h"
#include "personnel/ekran/frmPersonelKayit.h"
#include "personnel/ekran/frmPersonelSecimi.h"
#include "platform/report/viewer/ReportViewer.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/message/MessageService.h"
#include "platform/ui/TestDriver.h"
#include "reporting/Active_Report_Ayar.h"
#include "reporting/ekran/Frm_PageSettings.h"
#include "shell/EkranKaydi.h"
#include "shell/anaform/Anaform.h"
#include "shell/giris/Form_Kurum_Secim.h"
#include "shell/giris/Frm_MenuSecimi.h"
#include "shell/giris/frmLogin.h"
#include "shell/giris/frmSplash.h"
#include "shell/sade/ANA_FORM.h"
#include "shell/tanimlar/FrmTanimSecimi.h"
#include "shell/tanimlar/Tanimlar.h"

namespace Galeri {

namespace {

EkranHaklari tumHaklar(const QString& formAdi) { return {true, true, formAdi}; }

// A short printed list: the preview window and its toolbar as every document shows them.
class OrnekListe : public rpt::Report {
 public:
  OrnekListe() : rpt::Report(QStringLiteral("ArOrnekListe")) {
    Active_Report_Ayar::AR_SetupViewer(*this);
    page().paperSize = rpt::A4;
    pageHeader().height = 600;
    pageHeader().addLabel(QStringLiteral("LblBaslik"), {0, 100, 9000, 300}, QStringLiteral("PERSONEL LİSTESİ"));
    detail().height = 255;
    detail().addText(QStringLiteral("fldAdi"), {0, 0, 4000, 255});
    detail().addText(QStringLiteral("fldTutar"), {4200, 0, 1800, 255});
    setDataMode(rpt::DataMode::Unbound);
  }

 protected:
  void fetchData(bool& eof) override {
    static const char* const adlar[] = {"AYŞE ÖZTÜRK", "MEHMET ÇELİK", "ŞÜKRÜ GÜNEŞ", "İLKNUR DOĞAN"};
    if (satir_ >= 4) {
      eof = true;
      return;
    }
    ctl(QStringLiteral("fldAdi")).text = QString::fromUtf8(adlar[satir_]);
    ctl(QStringLiteral("fldTutar")).text = QStringLiteral("%1.234,56").arg(12 + satir_);
    ++satir_;
  }
  void reportEnd() override { Active_Report_Ayar::AR_MarkFinished(*this); }

 private:
  int satir_ = 0;
};

// The preview keeps its report: both go together.
class OnizlemePenceresi : public rpt::ReportViewer {
 public:
  explicit OnizlemePenceresi(std::unique_ptr<OrnekListe> rapor)
      : rpt::ReportViewer(*rapor), rapor_(std::move(rapor)) {}
  static OnizlemePenceresi* yap() {
    auto rapor = std::make_unique<OrnekListe>();
    rapor->run();
    auto* pencere = new OnizlemePenceresi(std::move(rapor));
    pencere->setWindowState(Qt::WindowMaximized);  // as every preview opens
    return pencere;
  }

 private:
  std::unique_ptr<OrnekListe> rapor_;
};

class SayfaAyarlariPenceresi : public Frm_PageSettings {
 public:
  SayfaAyarlariPenceresi() : rapor_(std::make_unique<OrnekListe>()) {
    Aktif_Liste = rapor_.get();
    ayarlariGoster();
  }

 private:
  std::unique_ptr<OrnekListe> rapor_;
};

void kayitliEkranlar() {
  // Every screen the program registers, as the program registers them.
  ProgramKurulumu::EkranlariKaydet();

  for (const QString& ad : ::Ekranlar::KayitliAdlar())
    Ekle({ad, [ad]() -> QWidget* { return ::Ekranlar::Uret({ad, {}, tumHaklar(ad), nullptr}); }, {}});
}

void digerEkranlar() {
  // The difference run as the menu opens it: in the difference period FARK 1 of January.
  Ekle({QStringLiteral("Form_Fark_Hesabi-FARK_1"), []() -> QWidget* {
          const int ay = durum().AktifAy;
          durum().AktifAy = 13;
          QWidget* ekran = ::Ekranlar::Uret({QStringLiteral("Form_Fark_Hesabi"), {}, tumHaklar(QStringLiteral("Form_Fark_Hesabi")), nullptr});
          durum().AktifAy = ay;
          return ekran;
        }});
  Ekle({QStringLiteral("frmSplash"), [] { return new frmSplash([](bool) {}); }});
  Ekle({QStringLiteral("frmLogin"), [] { return new frmLogin; }});
  Ekle({QStringLiteral("Form_Kurum_Secim"), [] { return new Form_Kurum_Secim; }});
  Ekle({QStringLiteral("Frm_MenuSecimi"), [] { return new Frm_MenuSecimi; }});
  Ekle({QStringLiteral("anaform"), [] { return new anaform(AnaPencereBaglantilari{}); }});
  Ekle({QStringLiteral("ANA_FORM"), [] { return new ANA_FORM(AnaPencereBaglantilari{}); }});
  Ekle({QStringLiteral("frmGorevDefault"), [] { return new frmGorevDefault(true); }});
  Ekle({QStringLiteral("frmGorevTanimlariSaglikPersoneli"),
        [] { return new frmGorevTanimlariSaglikPersoneli(tumHaklar(QStringLiteral("frmGorevTanimlari"))); }});
  Ekle({QStringLiteral("frm_Tanim_Secimi"), [] { return new frm_Tanim_Secimi(QStringLiteral("BES_Sirketleri")); }});
  Ekle({QStringLiteral("FrmKlasorSec"), [] { return new Frm_KlasorSec; }});
  Ekle({QStringLiteral("Onizleme"), [] { return OnizlemePenceresi::yap(); }});
  Ekle({QStringLiteral("Frm_PageSettings"), [] { return new SayfaAyarlariPenceresi; }});
  // The personnel screens the entry form and the pickers open.
  Ekle({QStringLiteral("frmPersonelSecimi"), [] { return new frmPersonelSecimi(durum().donem, QStringLiteral("*")); }});
  Ekle({QStringLiteral("FrmPersonelAjanda"), [] { return new FrmPersonelAjanda(durum().donem); }});
  Ekle({QStringLiteral("Form_Yakin_Bilgi"),
        [] { return new Form_Yakin_Bilgi(tumHaklar(QStringLiteral("Form_Personel_Giris")), 1, nullptr); }});
  Ekle({QStringLiteral("Form_Personel_Matrahlar"),
        [] { return new Form_Personel_Matrahlar(tumHaklar(QStringLiteral("Form_Personel_Giris")), 1, nullptr); }});
  Ekle({QStringLiteral("frmPersonelKayit"),
        [] { return new frmPersonelKayit(tumHaklar(QStringLiteral("Form_Personel_Giris")), {}); }});
  Ekle({QStringLiteral("Form_Onay"), [] { return new Form_Onay(QStringLiteral("frmKisiselBordro"), true); }});
  Ekle({QStringLiteral("Form_AGI"), [] { return new Form_AGI(tumHaklar(QStringLiteral("Form_AGI")), false); }});
  // The standard dialogs, as the message and file services build them.
  Ekle({QStringLiteral("MesajKutusu"), [] {
          return mvx::ui::makeMessageBox({QStringLiteral("Değişen Bilgileri Kaydedeyim mi?"),
                                          QStringLiteral("Değişen Bilgiler Var !"), mvx::ui::Icon::Warning,
                                          mvx::ui::Buttons::YesNoCancel, mvx::ui::Answer::Cancel},
                                         nullptr);
        }});
  Ekle({QStringLiteral("MetinGirisi"), [] {
          return mvx::ui::makeInputDialog({QStringLiteral("Yeni Kullanıcı Adı:"), QStringLiteral("Kullanıcı Hakları"), {}},
                                          nullptr);
        }});
  Ekle({QStringLiteral("DosyaSecimi"), [] {
          return mvx::ui::makeFileDialog({mvx::ui::FileDialogKind::Save, QStringLiteral("Rapor Kayıt"), durum().ProgramYolu,
                                          QStringLiteral("BankaListesi"), QStringLiteral("Pdf (*.pdf)|*.pdf"), 1, {}});
        }});
  Ekle({QStringLiteral("MetinKutusuMenusu"), [] {
          auto* kutu = new QLineEdit(QStringLiteral("1.234,56"));
          QMenu* menu = kutu->createStandardContextMenu();
          menu->setObjectName(QStringLiteral("MetinKutusuMenusu"));
          QObject::connect(menu, &QObject::destroyed, kutu, &QObject::deleteLater);
          return menu;
        }});
}

// A panel opened by a menu command of the screen.
Panel Menu(const QString& panelAdi, const QString& eylemAdi) {
  return {panelAdi, [eylemAdi](QWidget& ekran) {
            auto* eylem = ekran.findChild<QAction*>(eylemAdi);
            if (!eylem) throw std::runtime_error("menü komutu yok: " + eylemAdi.toStdString());
            eylem->trigger();
          }};
}

void paneller() {
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Emekli Kesinti Oranları"), QStringLiteral("cmdEmekliKesintiOranlari")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Diğer"), QStringLiteral("cmdDigerKatsayilar")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Kefalet Matrahı Hesabı"), QStringLiteral("cmdKefalet")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("SGK Oranları"), QStringLiteral("cmdSgkOranlari")));
  PanelEkle(QStringLiteral("Form_Sabit"), Dugme(QStringLiteral("Önemli Açıklama"), QStringLiteral("cmdOnemliAciklama")));
  PanelEkle(QStringLiteral("Form_Sabit"), Menu(QStringLiteral("Hangi Aylar"), QStringLiteral("Mnu_DigerAylara")));
  PanelEkle(QStringLiteral("Form_Sabit"), Menu(QStringLiteral("Diğer Kurumlara"), QStringLiteral("Mnu_DigerKurumlara")));
  PanelEkle(QStringLiteral("Frm_SabitBilgilerSGK"), Dugme(QStringLiteral("Diğer Aylara"), QStringLiteral("CMD_SABIT_AKTAR_AY")));
  PanelEkle(QStringLiteral("Frm_SabitBilgilerSGK"), Dugme(QStringLiteral("Diğer Kurumlara"), QStringLiteral("CMD_SABIT_AKTAR_KURUM")));
  PanelEkle(QStringLiteral("frmMaasKatsayilari"), Dugme(QStringLiteral("Kefalet"), QStringLiteral("Cmd_Kefalet_Tipi")));
  PanelEkle(QStringLiteral("Form_Kullanici"), Dugme(QStringLiteral("Şifre Değiştir"), QStringLiteral("cmdSifreDegistir")));
  PanelEkle(QStringLiteral("Form_Personel_Giris"), Dugme(QStringLiteral("Ad Soyad Değiştir"), QStringLiteral("Cmd_Ad_Soy_Degistir")));
  PanelEkle(QStringLiteral("frmPersonelKayit"), Dugme(QStringLiteral("Personel Arama"), QStringLiteral("CMD_PERSONELARAMA")));
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("Diğer Bilgiler"), QStringLiteral("Command3")));
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("Süreler"), QStringLiteral("Command12")));
  PanelEkle(QStringLiteral("Form_Hizmet_Cetveli"), Dugme(QStringLiteral("İmzalar"), QStringLiteral("Command4")));
  PanelEkle(QStringLiteral("Form_Maas_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("Form_Maas_Hesabi"), Dugme(QStringLiteral("Gelir Vergisi Açıklaması"), QStringLiteral("cmd_Vergi")));
  PanelEkle(QStringLiteral("Form_Kistel_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("Form_Fark_Hesabi"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmKrmNormalMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmFarkMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmFarkMaas"), Dugme(QStringLiteral("Fark Maaş Katsayıları"), QStringLiteral("cmdKatsayilar")));
  PanelEkle(QStringLiteral("frmKrmFarkMaas"), Dugme(QStringLiteral("Hesaba Girecek Kalemler"), QStringLiteral("CmdAccountShow")));
  PanelEkle(QStringLiteral("frmKrmFarkMaas"), Dugme(QStringLiteral("Fark Maaş Katsayıları"), QStringLiteral("Command3")));
  for (int sekme : {1, 3, 10})
    PanelEkle(QStringLiteral("ANA_FORM"), {QStringLiteral("Sekme %1").arg(sekme), [sekme](QWidget& ekran) {
                                             static_cast<ANA_FORM&>(ekran).SekmeSec(sekme);
                                           }});
  PanelEkle(QStringLiteral("anaform"), {QStringLiteral("Başlık açık"), [](QWidget& ekran) {
                                          static_cast<anaform&>(ekran).renkbelirle(3);
                                          mvx::ui::test::mouseClick(ekran.findChild<QWidget*>(QStringLiteral("Label1_3")));
                                        }});
}

}  // namespace

void EkranlariTopla() {
  kayitliEkranlar();
  digerEkranlar();
  paneller();
}

}  // namespace Galeri
