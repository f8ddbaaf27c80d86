# Runs the benchmark's short mode and checks that it ends well and reports
# every figure as a number.
execute_process(COMMAND ${BENCH} --short RESULT_VARIABLE status OUTPUT_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tavrin_bench --short ended with ${status}")
endif()

set(number "[0-9]+\\.[0-9][0-9]?")
set(timing "median_ms=${number} p95_ms=${number}")
set(expected
  "rss_eight_mb platform=offscreen main_window_only=${number} opened=${number} every_page_shown=${number}"
  "plain_open_until_painted platform=offscreen ${timing}"
  "open_until_painted platform=offscreen ${timing}"
  "eight_open platform=offscreen ${timing}"
  "open_ratios platform=offscreen one_over_plain=${number} eight_over_one=${number}"
  "editor_open platform=offscreen ${timing}"
  "average_pass platform=offscreen ${timing}"
  "page_switch platform=offscreen ${timing}")
string(REPLACE "\n" ";" lines "${output}")
list(REMOVE_ITEM lines "")
list(LENGTH expected wanted)
list(LENGTH lines got)
if(NOT got EQUAL wanted)
  message(FATAL_ERROR "${got} figure lines instead of ${wanted}")
endif()
foreach(line pattern IN ZIP_LISTS lines expected)
  if(NOT line MATCHES "^${pattern}$")
    message(FATAL_ERROR "not a figure line as expected: ${line}\n  expected: ${pattern}")
  endif()
endforeach()
