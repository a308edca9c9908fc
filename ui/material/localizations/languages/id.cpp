// The built-in texts in Indonesian.
#include "ui/material/localizations/languages/languages.h"

namespace ui::material {

const LocalizedStrings kIndonesianStrings{
    .language = QLocale::Indonesian,
    .ok = "OKE",
    .cancel = "Batal",
    .close = "Tutup",
    .back = "Kembali",
    .openNavigationMenu = "Buka menu navigasi",
    .showMenu = "Tampilkan menu",
    .deleteLabel = "Hapus",
    .clear = "Hapus",
    .search = "Telusuri",
    .more = "Lainnya",
    .nextPage = "Halaman berikutnya",
    .previousPage = "Halaman sebelumnya",
    .nextMonth = "Bulan berikutnya",
    .previousMonth = "Bulan sebelumnya",
    .save = "Simpan",
    .dismiss = "Tutup",
    .continueLabel = "Lanjutkan",
    .collapse = "Ciutkan",
    .expand = "Luaskan",
    .cut = "Potong",
    .copy = "Salin",
    .paste = "Tempel",
    .selectAll = "Pilih semua",
    .lookUp = "Cari",
    .searchWeb = "Telusuri di Web",
    .share = "Bagikan",
    .dialog = "Dialog",
    .alert = "Notifikasi",
    .navigationMenu = "Menu navigasi",
    .popupMenu = "Menu pop-up",
    .bottomSheet = "Sheet Bawah",
    .scrim = "Scrim",
    .selectDate = "Pilih tanggal",
    .selectTime = "Pilih waktu",
    .enterTime = "Masukkan waktu",
    .enterDate = "Masukkan tanggal",
    .invalidFormat = "Format tidak valid.",
    .outOfRange = "Di luar rentang.",
    .today = "Hari ini",
};

}  // namespace ui::material
