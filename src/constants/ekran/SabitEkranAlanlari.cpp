/*
 * Holds the constant table of the editor's entry fields and the rules that turn a stored column
 * into field text and back, without a window. A row names its column as text; baglanti resolves
 * the name to the record's description, and the column's kind found there, together with the row's
 * entry kind, picks the conversion. Values go out through GosterilenMetin and come back through
 * MetniAta, with YanlisOkunur as the test of typed numbers in between. The remaining functions
 * build the copy texts and derive single values; nothing here keeps state of its own.
 */
#include "constants/ekran/SabitEkranAlanlari.h"

#include <QHash>
#include <array>
#include <cmath>

#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "platform/ui/NumberEdit.h"

namespace SabitEkran {
namespace {

using K = Kip;

// Panels of the tabs.
constexpr const char* kMutemet = "Mutemet Bilgileri";
constexpr const char* kTahakkuk = "Tahakkuk Amiri Bilgileri";
constexpr const char* kIta = "İta Amiri Bilgileri";
constexpr const char* kAdres = "Adres Bilgileri";
constexpr const char* kTelefon = "Telefon Bilgileri";
constexpr const char* kTemel = "Temel Değerler";
constexpr const char* kKesinti = "Kesinti Oranları";
constexpr const char* kAile = "Aile Yardımı";
constexpr const char* kSendika = "Sendika Yardımı";
constexpr const char* kVergiIstisna = "Vergi Matrahı İstisnaları";
constexpr const char* kSskIstisna = "SSK Matrahı İstisnası";
constexpr const char* kSgk = "SGK Bilgileri";
constexpr const char* kBirGun = "Bir Günlük SSK Sınırları";
constexpr const char* kSaat = "SSK Saat Sınırı";
constexpr const char* kYontem = "SGK Kurumu Hesaplama Yöntemi";
constexpr const char* kAdliye = "Adliye Bilgileri";
constexpr const char* k4B = "657-4/B Maddesine Uyan Pers.";
constexpr const char* kKismi = "Kısmi Zamanlı Geçici Öğretici";
constexpr const char* kGecici = "Sözleşmeli Personel (Geçici)";
constexpr const char* kSaglik = "Sözleşmeli Personel (Sağlık Bakanlığı)";
constexpr const char* kSakatlik = "Sakatlık İndirim Katları";
constexpr const char* kYabanciDil = "Yabancı Dil Göstergeleri";
constexpr const char* kIlac = "İlaç Bilgileri";
// Sub-frames of the overlay panels.
constexpr const char* kEmekli5434 = "Emekli Kesenekleri 5434 Sayılı Kanun Hükmünde Olan Personeller İçin";
constexpr const char* kEmekli5510 = "Emekli Kesenekleri 5510 Sayılı Kanun 4/C-1 Hükmünde Olan Personeller İçin";
constexpr const char* kEmekliNormal = "15/01/2010 tarihinden Sonra Normal Personeller İçin";
// The same text as kPanelDiger in the header, which names the whole overlay; this one names a
// frame inside it, so the text alone does not tell the two apart.
constexpr const char* kDigerOranlar = "Diğer";
constexpr const char* kTayin = "Tayin Bedelleri";
constexpr const char* kSgk2014 = "2014 VE ÖNCESİ";
constexpr const char* kSgk2015 = "2015 VE SONRASI";

// clang-format off
const Alan kAlanlar[] = {
  // tab 0 "Kurum Sabit Bilgileri"
  {"W_OKUL_ADI", " Kurum Adı", nullptr, K::T, 50, 0, "", 0},
  {"txtMebsisNo", " Meb Okul Kodu", nullptr, K::T, 15, 0, "", 0},
  {"txtMutemetPersonelNo", " Personel No", "Sb_MutemetPersonelNo", K::N, 20, 0, kMutemet, 0},
  {"W_Mutemet_Adi", " Adı", "SB_mutemet_adi", K::T, 20, 0, kMutemet, 0},
  {"w_mutemet_soyadi", " Soyadı", "SB_mutemet_soyadi", K::T, 20, 0, kMutemet, 0},
  {"w_mutemet_Unvani", " Ünvanı", "SB_mutemet_unvani", K::T, 30, 0, kMutemet, 0},
  {"w_tahakkuk_adi", " Adı", "SB_tahakkuk_adi", K::T, 20, 0, kTahakkuk, 0},
  {"w_tahakkuk_soyadi", " Soyadı", "SB_tahakkuk_soyadi", K::T, 20, 0, kTahakkuk, 0},
  {"w_tahakkuk_unvani", " Ünvanı", "SB_tahakkuk_unvani", K::T, 30, 0, kTahakkuk, 0},
  {"w_ita_adi", " Adı", "Sb_Ita_Adi_Soyadi", K::T, 30, 0, kIta, 0},
  {"w_ita_unvani", " Ünvanı", "Sb_Ita_Unvani", K::T, 30, 0, kIta, 0},
  {"txtAdres1", " Adres 1", "Sb_Adres", K::T, 50, 0, kAdres, 0},
  {"txtAdres2", " Adres 2", "Sb_Adres2", K::T, 50, 0, kAdres, 0},
  {"txtPostaKodu", " Posta Kodu", "Sb_PostaKodu", K::T, 5, 0, kAdres, 0},
  {"w_kurum_ili_adi", " İl", "Sb_Kurum_Il", K::T, 20, 0, kAdres, 0},
  {"w_kurum_ilce_adi", " İlçe", "Sb_Kurum_Ilce", K::T, 20, 0, kAdres, 0},
  {"txtTelefonAlanKodu", " Alan Kodu", "Sb_Tel_Alan_Kodu", K::T, 3, 0, kTelefon, 0},
  {"txtTelefon", " Telefon", "Sb_Telefon", K::T, 10, 0, kTelefon, 0},
  {"txtFax", " Faks", "Sb_Fax", K::T, 10, 0, kTelefon, 0},
  {"Chk_Terfi_Per_Goster", "Personel Bilgileri Girişte, Kıdem Terfisi Alan Personelin Listesini Versin.",
   "Sb_Terfi_Per_Goster", K::C, 0, 0, "", 0},
  {"CHK_ISTEN_AYRILANLAR_GOZUKMESIN", "İşten Ayrılan Personeller Gözükmesin", "Sb_Isten_Ayrilanlar_Gozukmesin",
   K::C, 0, 0, "", 0},

  // tab 1 "Maaş Katsayıları"
  {"w_maas_katsayisi", " Maaş Katsayısı", "SB_maas_katsayisi", K::M, 0, Sabitler::kKatsayiOndaligi, kTemel, 1},
  {"w_Isgucluk_katsayisi", " İş Güçlüğü Katsayısı", "SB_gucluk_katsayisi", K::M, 0, Sabitler::kKatsayiOndaligi, kTemel, 1},
  {"w_taban_aylik_gosterge", " Taban Aylık Gösterge", "SB_taban_aylik_gosterge", K::N, 7, 0, kTemel, 1},
  {"w_taban_aylik_katsayi", " Taban Aylık Katsayı", "SB_taban_aylik_katsayi", K::M, 0, Sabitler::kKatsayiOndaligi, kTemel, 1},
  {"w_kidem_aylik_puani", " Kıdem Aylık Puan", "SB_kidem_aylik_puani", K::N, 7, 0, kTemel, 1},
  {"w_en_yuksek_devlet_memuru_gostergesi", " EnYük.Dev. Mem.Ay.Gös", "SB_en_yuksek_devlet_memuru_gostergesi", K::N, 7,
   0, kTemel, 1},
  {"txtAsgariUcret", " Brüt Asgari Ücret", "Sb_AsgariUcretBrutTutar", K::N, 0, 0, kTemel, 1},
  {"Maskbrut", " Net Asgari Ücret", "Sb_SGKAsgariUcret", K::M, 0, 2, kTemel, 1},
  {"TXT_ILAVE_ODEME", " İlave Ödeme Göstergesi", "Sb_IlaveOdeme_Gostergesi", K::N, 0, 0, kTemel, 1},
  {"TXT_BIREYSEL_EMEKLILIK_ORANI", " Bireysel Emeklilik Kesinti Oranı", "Sb_BireyselEmeklilikOrani", K::D, 7, 0,
   kKesinti, 1},
  {"w_damga_vergisi_orani", " Damga Vergisi Oranı (Binde)", "SB_damga_vergisi_orani", K::D, 7, 0, kKesinti, 1},
  {"W_Ilksan", " İlksan Oranı %", "Sb_Ilksan", K::T, 7, 0, kKesinti, 1},
  {"W_Rapor_Siniri", " Rapor Sınırı", "Sb_Rapor_Siniri", K::T, 2, 0, kKesinti, 1},
  {"W_Rapor_Orani", " Rapor Oranı (%)", "Sb_Rapor_Orani", K::D, 7, 0, kKesinti, 1},
  {"w_aile_yardimi", " Aile Yardımı Puanı", "SB_aile_yardimi", K::N, 7, 0, kAile, 1},
  {"w_cocuk_yardimi", " Çocuk Yardımı Puanı", "SB_cocuk_yardimi", K::N, 7, 0, kAile, 1},
  {"w_max_cocuk_yardimi_sayisi", " Max. Çocuk Sayısı", "SB_max_cocuk_yardimi_sayisi", K::N, 3, 0, kAile, 1},
  {"TXT_ENGELLI_COCUK_YARDIM_ORANI", " Engelli Çocuk Yrd Oranı", "Sb_Engelli_Cocuk_Yardim_orani", K::N, 5, 0, kAile,
   1},
  {"txtSendikaYardimi", " Gostergesi", "Sb_SendikaYardimi", K::N, 0, 0, kSendika, 1},
  {"chkVergiAileCocukYardimiEkle", "Aile ve Çocuk Yardımından Vergisi Kesilsin", "Sb_VergiAileCocukYardimiEkle",
   K::C, 0, 0, kVergiIstisna, 1},
  {"MaskaileV", " Aile Yardımı İstisnası", "Sb_VergiAileIstisnaPuani", K::M, 0, 2, kVergiIstisna, 1},
  {"MaskcocukV", " Çocuk Yardımı İndirimi", "Sb_VergiCocukIstisnaPuani", K::M, 0, 2, kVergiIstisna, 1},
  {"MaskIstisnacocukV", " Max.İstisna Çocuk Sayısı", "Sb_VergiMaxCocukIstisnaSayisi", K::M, 0, 0, kVergiIstisna, 1},
  {"chkSGKAileCocukYardimiEkle", "Aile ve Çocuk Yardımından SSK Kesilsin", "Sb_SGKAileCocukYardimiEkle", K::C, 0, 0,
   kSskIstisna, 1},
  {"Maskaile", " Aile Yardımı İndirimi", "Sb_SGKAileIstisnaPuani", K::M, 0, 2, kSskIstisna, 1},
  {"Maskcocuk", " Çocuk Yardımı İndirimi", "Sb_SGKCocukIstisnaPuani", K::M, 0, 2, kSskIstisna, 1},
  {"MaskIstisnacocuk", " Max.İstisna Çocuk Sayısı", "Sb_SGKMaxCocukIstisnaSayisi", K::M, 0, 0, kSskIstisna, 1},

  // overlay "Emekli Kesinti Oranları"
  {"w_emekli_kesenek_devlet", " Devlet Emekli Keseneği (%)", "SB_emekli_kesenek_devlet", K::D, 7, 0, kEmekli5434, -1},
  {"w_emekli_kesenek_personel", " Personel Emekli Keseneği (%)", "SB_emekli_kesenek_personel", K::D, 7, 0,
   kEmekli5434, -1},
  {"txtEm_Ilk_Kes_Orn", " Emekli Kes. Oranı İlk Giriş (%)", "Sb_Em_Ilk_Kes_Orn", K::D, 7, 0, kEmekli5434, -1},
  {"TxtSaglikPrimiKisi", " Kişi Genel Sağlık Kesinti Oranı", "Sb_SaglikPrimiKisi", K::D, 7, 0, kEmekli5510, -1},
  {"txtYaslilikPrimiKisi", " Kişi Yaşlılık Kesinti Oranı", "Sb_YaslilikPrimiKisi", K::D, 7, 0, kEmekli5510, -1},
  {"txtYaslilikPrimiDevlet", " Devlet Yaşlılık Kesinti Oranı", "Sb_YaslilikPrimiDevlet", K::D, 7, 0, kEmekli5510, -1},
  {"TxtSaglikPrimiDevlet", " Devlet Genel Sağlık Kesinti Oranı", "Sb_SaglikPrimiDevlet", K::D, 7, 0, kEmekli5510, -1},
  {"txtSaglikPrimiDevletNormalPersonel", " Devlet Genel Sağlık Kesinti Oranı", "Sb_SaglikPrimiDevletNormalPersonel",
   K::D, 7, 0, kEmekliNormal, -1},

  // overlay "Diğer"
  {"W_Kefalet", " Kefalet Oranı %", "SB_Kefalet", K::D, 7, 0, kDigerOranlar, -1},
  {"W_Oyak", " OYAK Oranı %", "SB_Oyak", K::D, 7, 0, kDigerOranlar, -1},
  {"TxtTayinBedelleri_0", " 01 - Normal ", "Sb_Tayin", K::D, 7, 0, kTayin, -1},
  {"TxtTayinBedelleri_1", " 02 - Kuvvetli", "Sb_TayinKuvvetli", K::D, 7, 0, kTayin, -1},
  {"TxtTayinBedelleri_2", " 03 - Hemşire", "Sb_TayinHemsire", K::D, 7, 0, kTayin, -1},
  {"TxtTayinBedelleri_3", " 04 - Zayıf", "Sb_TayinZayif", K::D, 7, 0, kTayin, -1},

  // tab 4 "SGK Bilgileri" (the workplace number's seven parts are stored together)
  {"TxtMKodu", " SSK İşyeri Sicil No", nullptr, K::T, 1, 0, kSgk, 4},
  {"TxtIsKolu", "", nullptr, K::T, 4, 0, kSgk, 4},
  {"TxtSubeKodu", "", nullptr, K::T, 2, 0, kSgk, 4},
  {"TxtSiraNo", "", nullptr, K::T, 9, 0, kSgk, 4},
  {"TxtIl", "", nullptr, K::T, 3, 0, kSgk, 4},
  {"TxtIlce", "", nullptr, K::T, 2, 0, kSgk, 4},
  {"TxtKontrolKodu", "", nullptr, K::T, 2, 0, kSgk, 4},
  {"CMB_CSGB_IsKolu", "CSGB İş Kolu", nullptr, K::L, 0, 0, kSgk, 4},
  {"w_SSK_Tabani", " Taban", "Sb_SSK_Taban_BirGun", K::N, 0, 0, kBirGun, 4},
  {"w_SSK_Tavani", " Tavan", "Sb_SSK_Tavan_BirGun", K::N, 0, 0, kBirGun, 4},
  {"chkSSKEskiYontem", "SSK günü saate göre hesaplansın (Eski yönt)", "Sb_SSKEskiHesaplama", K::C, 0, 0, kBirGun, 4},
  {"w_ssk_bil", " Normal SSK", "Sb_SSK_Gun_Saat_Siniri", K::D, 0, 0, kSaat, 4},
  {"w_ssk_sozlesmeli_bil", " Sözleşmeli SSK", "Sb_SSK_Sozlesmeli_Gun_Saat_Siniri", K::D, 0, 0, kSaat, 4},
  {"chkSGKMatrahtanHesapla",
   "Bordro ve Nakit Fişinde Toplam SGK Kesintileri, Toplam SGK Matrahına Kesinti Oranları Uygulanarak Hesaplansın",
   "Sb_SGKMatrahtanHesapla", K::C, 0, 0, kYontem, 4},
  {"txtKistasAylik", " Kıstas Aylık Tutarı", "Sb_AdliyeTavani", K::M, 0, 2, kAdliye, 4},
  {"txtKistasVergi", " Vergi Kıstas Tutarı", "Sb_AdliyeVergiTavani", K::M, 0, 2, kAdliye, 4},

  // overlay "SGK Oranları": Devlet / Kişi pairs
  {"W_SSK_Oran_0", " Normal SGK", "Sb_Normal_SSK_Dev", K::D, 5, 0, kSgk2014, -1},
  {"W_SSK_Oran_1", "", "Sb_Normal_SSK_Per", K::D, 5, 0, kSgk2014, -1},
  {"W_SSK_Oran_2", " Emekli SGK Destek Prm", "Sb_Emekli_SSK_Dev", K::D, 5, 0, kSgk2014, -1},
  {"W_SSK_Oran_3", "", "Sb_Emekli_SSK_Per", K::D, 5, 0, kSgk2014, -1},
  {"W_SSK_Oran_4", " İşsizlik", "Sb_Issizlik_Dev", K::D, 4, 0, kSgk2014, -1},
  {"W_SSK_Oran_5", "", "Sb_Issizlik_Per", K::D, 4, 0, kSgk2014, -1},
  {"W_SSK_Oran_6", " Yaşlılık Primi Prim Oranı", "Sb_SGKYaslilikPrimiDevlet", K::D, 5, 0, kSgk2015, -1},
  {"W_SSK_Oran_7", "", "Sb_SGKYaslilikPrimiKisi", K::D, 5, 0, kSgk2015, -1},
  {"W_SSK_Oran_8", " Genel Sağlık Prim Oranı", "Sb_SGKSaglikPrimiDevlet", K::D, 5, 0, kSgk2015, -1},
  {"W_SSK_Oran_9", "", "Sb_SGKSaglikPrimiKisi", K::D, 5, 0, kSgk2015, -1},
  {"W_SSK_Oran_10", " Kısa Vadeli Prim Oranı", "Sb_SGKKisaVadeliDevlet", K::D, 4, 0, kSgk2015, -1},
  {"W_SSK_Oran_11", " Emekli SGK Kısa Vadeli", "Sb_SGKKisaVadeliDevletEmekli", K::D, 5, 0, kSgk2015, -1},

  // tab 5 "Diğer Katsayılar"
  {"txtSozlesmeliTutari4B", " Sözleşme Tutarı", "Sb_SozlesmeTutari4B", K::M, 0, 2, k4B, 5},
  {"txtRaporSiniri4B", " Rapor Sınırı", "Sb_RaporSiniriSozlesmeli4B", K::T, 2, 0, k4B, 5},
  {"txtRaporOrani4B", " Rapor Oranı (%)", "Sb_RaporOraniSozlesmeli4B", K::D, 7, 0, k4B, 5},
  {"chkGorevTutar657", "Sözleşme Tutarı Görevden Alınsın.", "Sb_GorevTutar657", K::C, 0, 0, k4B, 5},
  {"txtKismiZamanliSaatUcreti", " Saat Ücreti", "Sb_KismiZamanliSaatUcreti", K::T, 7, 0, kKismi, 5},
  {"txtKismiZamanliSaatSiniri", " Saat Sınırı", "Sb_KismiZamanliSaatSiniri", K::D, 0, 0, kKismi, 5},
  {"txtKismiZamanliTutari", " Sözleşme Tutarı", "Sb_KismiZamanliTutari", K::M, 0, 2, kKismi, 5},
  {"txtSozlesmeliGecici1", " İlköğretim Mezunları", "Sb_SozlesmeliGeciciGosterge1", K::N, 6, 0, kGecici, 5},
  {"txtSozlesmeliGecici2", " Lise ve Dengi Okullar", "Sb_SozlesmeliGeciciGosterge2", K::N, 6, 0, kGecici, 5},
  {"txtSozlesmeliGecici3", " Yükseköğrenim", "Sb_SozlesmeliGeciciGosterge3", K::N, 6, 0, kGecici, 5},
  {"txtRaporSiniriSozlesmeliGecici", " Rapor Sınırı", "Sb_RaporSiniriSozlesmeliGecici", K::T, 2, 0, kGecici, 5},
  {"txtRaporOraniSozlesmeliGecici", " Rapor Oranı (%)", "Sb_RaporOraniSozlesmeliGecici", K::D, 7, 0, kGecici, 5},
  {"w_Sozlesme_Tavani", " Sözleşme Tavanı", "Sb_Sozlesme_Tavani", K::M, 0, 2, kSaglik, 5},
  {"txtRaporSiniriSozlesmeli", " Rapor Sınırı", "Sb_RaporSiniriSozlesmeli", K::T, 2, 0, kSaglik, 5},
  {"txtRaporOraniSozlesmeli", " Rapor Oranı (%)", "Sb_RaporOraniSozlesmeli", K::D, 7, 0, kSaglik, 5},
  {"w_sakatlik_indirimi1", " 1.Derece", "SB_sakatlik_indirimi1", K::N, 0, 0, kSakatlik, 5},
  {"w_sakatlik_indirimi2", " 2.Derece", "SB_sakatlik_indirimi2", K::N, 0, 0, kSakatlik, 5},
  {"w_sakatlik_indirimi3", " 3.Derece", "SB_sakatlik_indirimi3", K::N, 0, 0, kSakatlik, 5},
  {"w_yabancidil_gostergesi1", " A1 düzeyi (96-100 puan)", "SB_yabancidil_gostergesi1", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesiA2", " A2 düzeyi (90-95 puan)", "Sb_YabanciDil_GostergesiA2", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesi2", " B düzeyi", "SB_yabancidil_gostergesi2", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesi3", " C düzeyi", "SB_yabancidil_gostergesi3", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesi4", " DA düzeyi", "SB_yabancidil_gostergesi4", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesiDB", " DB düzeyi", "Sb_YabanciDil_GostergesiDB", K::N, 6, 0, kYabanciDil, 5},
  {"w_yabancidil_gostergesiDC", " DC düzeyi", "Sb_YabanciDil_GostergesiDC", K::N, 6, 0, kYabanciDil, 5},
  {"w_personel_katilim_orani", " Personel Katılım Oranı %", "Sb_Personel_Katilim_Orani", K::D, 5, 0, kIlac, 5},
  {"w_ilac_iskonto_orani", " İlaç İskonto Oranı %", "Sb_Ilac_Iskonto_Orani", K::D, 5, 0, kIlac, 5},

  // the panel never shown, read and saved like the others
  {"w_aylik_gecim_indirimi", " Asgari Geçim İndirimi", "SB_aylik_gecim_indirimi", K::N, 0, 0, kPanelGizli, -1},
  {"w_sifirlama_katsayisi", " Sıfırlama Katsayısı", "SB_sifirlama_katsayisi", K::N, 0, 0, kPanelGizli, -1},
  {"mskDamgaVerSifirlamaKatsayisi", " Damga Ver.Sıfırlama Katsayısı", "dblDamgaVerSifirlamaKatsayisi", K::N, 0, 0,
   kPanelGizli, -1},
  {"w_sifirlama_katsayisi_Liste", " Sıfırlama Katsayısı (Listeler)", "SB_Sifirlama_Katsayisi_Liste", K::N, 0, 0,
   kPanelGizli, -1},
};
// clang-format on

bool ayniSutun(const Alan& a, QStringView sutun) {
  // The table mixes "SB_" and "Sb_" spellings, so column names are matched without regard to case.
  // The null test comes first because rows such as W_OKUL_ADI have no column; they match nothing.
  return a.sutun && QString::fromUtf8(a.sutun).compare(sutun, Qt::CaseInsensitive) == 0;
}

// Finds the record's description of a row's column. The row must have one: KaydedilenSutunlar and
// YanlisOkunur test sutun before they call, while GosterilenMetin and MetniAta rely on being given
// only such rows.
const Sabitler::SabitAlani& baglanti(const Alan& alan) {
  const Sabitler::SabitAlani* b = Sabitler::SabitAlaniBul(QString::fromUtf8(alan.sutun));
  // A column name the record does not know stops here and is named, instead of a field that
  // quietly shows or saves nothing.
  if (!b) throw std::logic_error(std::string("Sabit_Bilgiler has no column ") + alan.sutun);
  return *b;
}

// A plain number in the regional form: no thousands marks, "," decimal mark, no trailing zeros.
QString sadeSayi(double d) {
  // The fixed format gives six places, so the text has a point and the loop below cannot eat zeros
  // of the whole part: 1250 becomes "1250.000000", then "1250.", then "1250". Digits past the
  // sixth place are rounded away.
  QString s = QString::number(d, 'f', 6);
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  // A small negative such as -0.0000001 was formatted as "-0.000000" and has by now shrunk to
  // "-0"; the sign would mean nothing to the user.
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  // QString::number writes "." whatever the locale, so the comma is put in last, after the steps
  // above that look for the point: 0.354507 ends as "0,354507".
  return s.replace(u'.', u',');
}

}  // namespace

std::span<const Alan> Alanlar() { return kAlanlar; }

// A linear search for the exact control name; unlike column names in ayniSutun, case matters here.
// An unknown name gives nullptr, which the caller has to test.
const Alan* AlanBul(QStringView kontrol) {
  for (const Alan& a : kAlanlar)
    if (QString::fromUtf8(a.kontrol) == kontrol) return &a;
  return nullptr;
}

// Follows the table's order. A new row with a column joins the list by itself; a value put
// together from several boxes has to be added by hand at the end.
QStringList KaydedilenSutunlar() {
  QStringList s;
  for (const Alan& a : kAlanlar)
    if (a.sutun) s << baglanti(a).column.toString();
  // The rows behind these two have no column, so the loop passes them over: the boxes TxtMKodu to
  // TxtKontrolKodu make up the first and CMB_CSGB_IsKolu gives the second.
  s << QStringLiteral("Sb_SSK_Isyeri_Sicil_No") << QStringLiteral("SB_CSGB_IsKolu");
  return s;
}

// The kind of the stored column is asked first; whatever is neither Text nor Bool goes on as a
// number to the rules below. kayit is only read, so a substituted value such as 6 or 1 exists in
// the text alone until MetniAta writes it back. Needs a row with a column.
QString GosterilenMetin(const Sabitler::SabitBilgileri& kayit, const Alan& alan) {
  const Sabitler::SabitAlani& b = baglanti(alan);
  const QVariant v = Sabitler::AlanDegeri(kayit, b);
  switch (b.kind()) {
    case Sabitler::AlanTuru::Text:
      return v.toString().trimmed();
    case Sabitler::AlanTuru::Bool:
      return MGenel::NullToBoolean(v) ? QStringLiteral("1") : QStringLiteral("0");
    default:
      break;
  }
  double d = mvx::common::degerSayi(v).value_or(0.0);
  // Tested on the number, before formatting, so that 0 and a value that gives no number are
  // treated alike: both show 6. A limit of 0 would also leave KismiZamanliSaatUcreti nothing to
  // divide by.
  if (ayniSutun(alan, u"Sb_KismiZamanliSaatSiniri") && d == 0) d = 6;
  // For the three zeroing coefficients whatever lies under 1 is raised: 0, 0.5 and a missing value
  // give "1", while 1000 stays "1000".
  if ((ayniSutun(alan, u"SB_sifirlama_katsayisi") || ayniSutun(alan, u"dblDamgaVerSifirlamaKatsayisi") ||
       ayniSutun(alan, u"SB_Sifirlama_Katsayisi_Liste")) &&
      d < 1)
    d = 1;
  // A tick box whose column is no Bool. MetniAta stores its tick as -1, which sadeSayi would turn
  // into "-1", and only "1" is read back as ticked.
  if (alan.kip == Kip::C) return MGenel::NullToBoolean(v) ? QStringLiteral("1") : QStringLiteral("0");
  return sadeSayi(d);
}

// The way back from GosterilenMetin. Here the entry kind is asked first, because a tick box needs
// its own value whatever the column's kind; after that the column's kind decides. Numbers are not
// checked here, so the text must have passed YanlisOkunur before.
void MetniAta(Sabitler::SabitBilgileri& kayit, const Alan& alan, const QString& metin) {
  const Sabitler::SabitAlani& b = baglanti(alan);
  if (alan.kip == Kip::C) {
    // Only the exact text "1" is a tick; "0", an empty text and anything else clear it.
    const bool isaretli = metin == QLatin1String("1");
    // A tick kept in a whole-number column is a tick of the record too (SabitBilgileri.h).
    if (b.kind() == Sabitler::AlanTuru::Bool)
      Sabitler::AlanDegeriAta(kayit, b, isaretli);
    else
      Sabitler::AlanDegeriAta(kayit, b, isaretli ? -1 : 0);
    return;
  }
  // The column's kind counts here, not the box's: a digits-only box over a text column passes its
  // text on, so "06" is not cut to 6.
  if (b.kind() == Sabitler::AlanTuru::Text) {
    Sabitler::AlanDegeriAta(kayit, b, metin.trimmed());
    return;
  }
  // The list coefficient is turned into an amount first, since its storing rule works on the
  // value. The two other coefficients that GosterilenMetin raises to 1 have no such rule here and
  // go the plain way below.
  if (ayniSutun(alan, u"SB_Sifirlama_Katsayisi_Liste")) {
    Sabitler::AlanDegeriAta(kayit, b,
                            QVariant::fromValue(Sabitler::ListeSifirlamaKatsayisiSaklanan(MGenel::NullToCurrency(metin))));
    return;
  }
  Sabitler::AlanDegeriAta(kayit, b, metin.trimmed());
}

// Says only whether a number field holds a text that would be taken for another number. False is
// no proof of a valid number: the other outcomes of the reading, an empty text and fields that
// hold no number give false as well.
bool YanlisOkunur(const Alan& alan, const QString& metin) {
  // The null test has to come before baglanti, which needs a column.
  if (!alan.sutun || alan.kip == Kip::C || alan.kip == Kip::L) return false;
  if (baglanti(alan).kind() == Sabitler::AlanTuru::Text) return false;
  const QString t = metin.trimmed();
  if (t.isEmpty()) return false;
  // Read as a box with six decimals does: "1.234,5" and "1.234.567" are thousands marks, "12.5"
  // and "1.234" (no comma, three places) are not.
  return mvx::ui::NumberEdit::read(t, 6, -1e15, 1e15).reading == mvx::ui::NumberEdit::Reading::Misread;
}

QString AyBasligi(int ay) { return Module_Ortak::AyMenuBasligi(ay); }

// Each caption brings its own ", " and the fixed text opens with a space, so months 1 and 2 read
// "Ocak, Şubat," and then two spaces before "Ayına". An empty list gives the question with no
// month in it, so the caller has to see that something is ticked.
QString AylaraAktarimSorusu(const QList<int>& aylar) {
  QString s;
  for (int ay : aylar) s += AyBasligi(ay) + QStringLiteral(", ");
  return s + QStringLiteral(" Ayına Aktarım Yapılacaktır.") + QStringLiteral("\n") +
         QStringLiteral("Devam Etmek İstiyor musunuz?");
}

// Builds one line per entry in the report's order, such as "12 - Ad: atlandı (neden)". kurumlar
// decides what hedef means: an institution number to look up in kurumAdlari, or a month index, for
// which kurumAdlari is not used.
QString AktarimRaporuMetni(const Sabitler::AktarimRaporu& rapor, bool kurumlar, const QHash<int, QString>& kurumAdlari) {
  QStringList satirlar;
  for (const Sabitler::HedefSonucu& h : rapor) {
    QString hedef;
    if (kurumlar) {
      const QString ad = kurumAdlari.value(h.hedef);
      // The number is filled in first and the name last, so a "%1" or "%2" inside a name is left
      // as it is. An institution without a known name is shown by its number alone.
      hedef = ad.isEmpty() ? QString::number(h.hedef) : QStringLiteral("%1 - %2").arg(h.hedef).arg(ad);
    } else {
      hedef = Module_Ortak::AyAdiGetir(h.hedef);
    }
    QString durum;
    // Without a default the compiler can warn when HedefDurumu gains a value; until handled, such
    // a value would leave durum empty and the line without an outcome.
    switch (h.durum) {
      case Sabitler::HedefDurumu::Yapildi: durum = QStringLiteral("aktarıldı"); break;
      case Sabitler::HedefDurumu::Atlandi: durum = QStringLiteral("atlandı"); break;
      case Sabitler::HedefDurumu::Hata: durum = QStringLiteral("AKTARILAMADI"); break;
    }
    QString satir = hedef + QStringLiteral(": ") + durum;
    // The explanation is not tied to a failure: it is added to whichever outcome has one.
    if (!h.aciklama.isEmpty()) satir += QStringLiteral(" (") + h.aciklama + QStringLiteral(")");
    satirlar << satir;
  }
  // An empty report still gives a sentence, so the message is not blank.
  if (satirlar.isEmpty()) satirlar << QStringLiteral("Aktarılacak bir hedef seçilmedi.");
  return satirlar.join(u'\n');
}

// The limit is tested before the division, since a double divided by 0 gives infinity or no
// number, neither of which is an amount. nullopt lets the caller tell "nothing to derive" from a
// wage of 0, which an amount of 0 gives. Only the quotient is turned back into Para: 1200 over a
// limit of 6 gives 200.
std::optional<Para> KismiZamanliSaatUcreti(const Para& tutar, const Para& saatSiniri) {
  if (saatSiniri == Para()) return std::nullopt;
  return Para::fromDoubleBankers(tutar.toDouble() / saatSiniri.toDouble());
}

// Reads what stands before the first "-": in "03- Ticaret" the dash is at position 2, and "03" is
// read in base ten as 3. A text with no dash (-1) or with the dash in front (0) gives 0, and so
// does a part that is no number, because toInt returns 0 on failure.
int IsKoluKodu(const QString& oge) {
  const int tire = oge.indexOf(u'-');
  if (tire <= 0) return 0;
  return oge.left(tire).trimmed().toInt();
}

}  // namespace SabitEkran
