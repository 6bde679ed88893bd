/*
 * Holds the simplified menu as two constant tables, tabs and items, and turns an item number into
 * the request that opens its screen. Items name their tab by number, so an item appears only if
 * that number is in Sekmeler. OgeIstegi finds the item with OgeBul, tests its month with
 * AyKosuluSagliyor and copies its names and properties; Durum is only read.
 */
#include "shell/sade/SadeMenu.h"

#include "common/durum/Durum.h"

namespace SadeMenu {

namespace {

// Without `acilanFormAdi` the form name serves for both. Items 49 and 50 pass nullptr there just
// to reach the month condition behind it.
Oge oge(int indeks, int sekme, const char* baslik, const char* formAdi, const char* acilanFormAdi = nullptr,
        AyKosulu kosul = AyKosulu::Her) {
  const QString form = QString::fromUtf8(formAdi);
  return {indeks, sekme, QString::fromUtf8(baslik), form, acilanFormAdi ? QString::fromUtf8(acilanFormAdi) : form,
          kosul, {}};
}

// An item that sets fixed values on its form before it loads.
Oge ozellikli(int indeks, int sekme, const char* baslik, const char* formAdi, QVariantMap ozellikler) {
  // The month condition stays Her. The fixed values let several items share one form: 15 and 16
  // both open "Form_Yolluk", with opposite values of the same property.
  Oge o = oge(indeks, sekme, baslik, formAdi);
  o.ozellikler = std::move(ozellikler);
  return o;
}

}  // namespace

const QList<Sekme>& Sekmeler() {
  // The first value is the tab's number, not its position, and the numbers have gaps. The order of
  // the rows is the order of the titles.
  static const QList<Sekme> s{{0, QStringLiteral("Sabit Bilgiler")},
                              {1, QStringLiteral("Personel Bilgileri")},
                              {3, QStringLiteral("Ek Ders İşlemleri")},
                              {10, QStringLiteral("Özel Servis Programları")}};
  return s;
}

const QList<Oge>& Ogeler() {
  // Built on the first call and kept until the program ends, so the pointers OgeBul hands out stay
  // valid. Each number must be unique, as OgeBul returns the first match; the numbers need not be
  // in order. Within a tab, the row order is the display order.
  static const QList<Oge> o{
      oge(0, 0, "Sabit Bilgiler", "Frm_SabitBilgilerSGK"),
      oge(1, 0, "Çalışma Takvimi", "Frm_Takvim"),
      oge(2, 0, "Tanımlamalar", "Bilgi_Tanimlama"),
      oge(3, 0, "Kullanıcı Hakları", "Form_Kullanici"),
      oge(6, 0, "Banka İsimleri", "Form_BankaTanimlamalari"),
      oge(7, 0, "Banka Şubeleri", "frmBankaSubeleri"),
      oge(8, 0, "İl ve İlçeler", "Form_Il_Ilce"),
      oge(9, 0, "SGK Tanımlamaları", "frmSGKTanimlari"),
      oge(63, 0, "BES Şirketleri", "Frm_BES_Sirketleri"),

      oge(10, 1, "Personel Bilgi Girişi", "Frm_PersonelBilgileriSGK"),
      oge(11, 1, "Personel Sıra Numarası Düzenleme", "Form_PerNo_Duzenleme"),
      oge(12, 1, "Personel Kayıt İptali", "Frm_Per_Kayit_Iptal"),
      oge(13, 1, "İşkur Personel Devamsızlık İşleme", "frmDevamsizlikGirisi"),
      oge(19, 1, "İşe Giriş Çıkış İçin XML Hazırlama", "Frm_IseGirisCikisXML"),
      oge(60, 1, "Personel Bildirim Formu", "Form_MaliyeListeleri"),
      oge(62, 1, "Personel Toplu Bilgi İşleme", "Form_TopluGirisler"),
      oge(64, 1, "Bireysel Emeklilik Konrol Listesi", "Frm_BES_KontrolListesi"),
      oge(65, 1, "TOPLU BES İŞLEME", "FRM_TopluBesGirisi"),
      oge(66, 1, "Toplu İşkur Meslek Kodu İşleme", "Frm_TopluIskurMeslekKoduGirisi"),
      oge(67, 1, "Toplu İşe Giriş Çıkış Tarihi İşleme", "Frm_TopluIseGirisCikisTarihiGirisi"),
      oge(69, 1, "Maaş Genel Listesi (12 Ay)", "Frm_Maas_Genel_Listesi_12Ay"),

      oge(14, 3, "İcra ve Nafaka Kesinti Listesi", "frmIcraNafakaListesi"),
      oge(40, 3, "Ek Ders Haftalık Program", "Frm_EkdersHaftalikProgram"),
      oge(41, 3, "Ek Ders Saati Girişi ve Hesabı", "Frm_EkdersGirisi"),
      oge(42, 3, "Ek Ders Tanımları", "Frm_Ekders_Tanimlari"),
      oge(43, 3, "Ekders Bordrosu", "Frm_EkdersBordrosu"),
      oge(44, 3, "Nakit Fişi (SSK)", "frmGenelNakitFisi", "EkDersSSK"),
      oge(51, 3, "Aylık Prim ve Hizmet Belgesi (Yeni)", "frmSGKAylikPrimXmlHazirlama"),
      oge(52, 3, "SSK Prim Listesi", "frmSskPrimListesi"),
      oge(53, 3, "Sigortalı Eksik Gün Bildirim Formu", "frmSGKEksikGunBildirimFormu"),
      oge(54, 3, "Banka Listesi/Disketi Hazırlama", "frmBankaListesi"),
      oge(55, 3, "Personel Tahakkuk Bildirimi", "Form_Per_Tahakkuk_Bildirimi"),
      oge(56, 3, "Asgari Geçim İndirimi Bordrosu", "Form_AGI"),
      oge(57, 3, "Asgari Geçim İndiriminden Yararlanacak Çocuk Sayısı ve Eş Durumu Listesi",
          "frmasgarigecimcocuksayisi"),
      oge(58, 3, "Ekders Çizelgesi", "frmEkdersCizelgesi"),
      oge(59, 3, "TOPLU İŞLEMLER SİHİRBAZI", "Frm_TopluIslemlerSihirbazi"),
      oge(61, 3, "Bireysel Emeklilik Kesinti Listesi", "Frm_BireyselEmeklilikListesi"),
      oge(68, 3, "Harcama Talimatı", "Frm_Harcama_Talimati"),
      oge(70, 3, "E_Beyanname XML (Bordro ve 3308)", "Frm_EBeyanname_Bordro_3308"),
      ozellikli(15, 3, "Yurt İçi Geçici Görev Yolluğu", "Form_Yolluk", {{QStringLiteral("GECICI_GOREV_YOLLUGU"), true}}),
      ozellikli(16, 3, "Yurt İçi Sürekli Görev Yolluğu", "Form_Yolluk", {{QStringLiteral("GECICI_GOREV_YOLLUGU"), false}}),
      oge(17, 3, "4/C Tazminat Hesabı", "Frm_4CTazminatHesaplama"),
      oge(18, 3, "4/C Fazla Mesai Hesabı", "Frm_4CFazlaMesaiHesaplama"),
      ozellikli(25, 3, "Maaş Bordrosu (Geçici Sözleşmeli)", "frmSozlesmeliMaasBordrosu", {{QStringLiteral("PersonelTuru"), 7}}),
      ozellikli(27, 3, "Maaş Bordrosu (Sözleşmeli 657-4/B)", "frmSozlesmeliMaasBordrosu",
                {{QStringLiteral("PersonelTuru"), 10}}),
      ozellikli(29, 3, "Maaş Bordrosu (İşkur Geçici Personel)", "frmSozlesmeliMaasBordrosu",
                {{QStringLiteral("PersonelTuru"), 11}}),

      oge(45, 10, "Ek Ders Saatlerinin Gün Bazında İptali", "frmEkDersSaatleriTopluIptali"),
      oge(46, 10, "Ek Ders Özel Aktarım", "frm_EkdersOzelAktarim"),
      oge(47, 10, "Yedekleme İşlemleri", "frmYedekAlAc"),
      oge(48, 10, "Banka Dosya Formatı Hazırlama", "Form_Disket_Kayit_Deseni_Hazirlama"),
      oge(49, 10, "Yeni Yıla Aktarım İşlemi", "frmKrmYilSonuIslemi", nullptr, AyKosulu::Aralik),
      oge(50, 10, "Yeni Aya Aktarım İşlemi", "frmKrmAySonuIslemi", nullptr, AyKosulu::AralikOncesi),
  };
  return o;
}

// Null for a number without an item, such as 4 or 5.
const Oge* OgeBul(int indeks) {
  for (const Oge& o : Ogeler())
    if (o.indeks == indeks) return &o;
  return nullptr;
}

bool AyKosuluSagliyor(AyKosulu kosul, int aktifAy) {
  switch (kosul) {
    case AyKosulu::Aralik: return aktifAy == 12;
    // Months 1 to 11. A value outside 1..12, such as 0 or 13, meets neither this condition nor the
    // December one.
    case AyKosulu::AralikOncesi: return aktifAy >= 1 && aktifAy < 12;
    case AyKosulu::Her: break;
  }
  return true;
}

// Gives nullopt both for an unknown item and for an unmet month condition. The entry and write
// rights and the owner are left for the caller to fill in.
std::optional<EkranIstegi> OgeIstegi(int indeks, const Durum& d) {
  const Oge* o = OgeBul(indeks);
  if (!o || !AyKosuluSagliyor(o->kosul, d.AktifAy)) return std::nullopt;
  EkranIstegi istek;
  istek.formAdi = o->formAdi;
  istek.haklar.acilanFormAdi = o->acilanFormAdi;
  istek.ozellikler = o->ozellikler;
  // Values added on top of the table's. Those of item 70 include the working year and month, which
  // are known only at the click and so cannot stand in the constant table.
  if (indeks == 44) {
    istek.ozellikler.insert(QStringLiteral("bytSSK"), 1);
  } else if (indeks == 70) {
    istek.ozellikler.insert(QStringLiteral("PRG_3308"), 0);
    istek.ozellikler.insert(QStringLiteral("EO_YILI"), QString());
    // The year is kept as text: " 2025 " becomes 2025, and text that is not a number becomes 0.
    istek.ozellikler.insert(QStringLiteral("BORDRO_YIL"), d.CalismaYili.trimmed().toInt());
    istek.ozellikler.insert(QStringLiteral("BORDRO_AY"), d.AktifAy);
  }
  return istek;
}

}  // namespace SadeMenu
