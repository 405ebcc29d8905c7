#pragma once
// Test support: the header lines of the music, live and music-level sources, for tests and
// benchmarks that write their own song rows.

namespace Lumeva::Testing {

inline constexpr const char* kMusicHeader =
    "id,name,short_name,kana,artist,detail_info,dictionary_reference,dictionary_comment,band_category,master_group_id,"
    "jacket_image_name,master_bgm_id,preview_master_bgm_id,locked,obtain_type,is_ac_level_music,release_date_time,"
    "master_release_label_id\n";
inline constexpr const char* kLiveHeader =
    "id,master_music_id,type,score_c,score_b,score_a,score_s,multi_score_c,multi_score_b,multi_score_a,multi_score_s,"
    "live_effect_value_id,bpm,start_wait,end_wait,master_live_reward_setting_id,live_bg_movie_master_id,"
    "rehearsal_image_path,priority,campaign_flag,master_release_label_id\n";
inline constexpr const char* kMusicLevelHeader =
    "master_music_id,level,level_number,note_data_file_name,full_combo,before_climax_notes_count,score_coeff,"
    "climax_score_coeff,voltage_increase_coeff,voltage_decrease_coeff,master_release_label_id\n";

}  // namespace Lumeva::Testing
